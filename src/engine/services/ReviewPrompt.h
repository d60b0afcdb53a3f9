#pragma once
#include <memory>

namespace eng {

// The store's in-app review prompt. The local implementation only logs and counts the requests in
// "services/review.json" of the data folder.
class ReviewPrompt {
public:
    virtual ~ReviewPrompt() = default;
    static ReviewPrompt& Instance();
    static void SetInstance(std::unique_ptr<ReviewPrompt> service);

    virtual void Request() = 0;
};

class LocalReviewPrompt final : public ReviewPrompt {
public:
    void Request() override;
    int RequestCount() const;
};

} // namespace eng
