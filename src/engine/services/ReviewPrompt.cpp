/*
 * Answers review requests by logging them and raising a counter in a JSON file.
 */
#include "engine/services/ReviewPrompt.h"

#include "engine/core/DataFolder.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/services/ServiceSlot.h"

namespace eng {
namespace {
std::filesystem::path StateFile() { return DataFolder::Root() / "services" / "review.json"; }
} // namespace

ReviewPrompt& ReviewPrompt::Instance() { return ServiceSlot<ReviewPrompt, LocalReviewPrompt>::Get(); }
void ReviewPrompt::SetInstance(std::unique_ptr<ReviewPrompt> service) {
    ServiceSlot<ReviewPrompt, LocalReviewPrompt>::Set(std::move(service));
}

void LocalReviewPrompt::Request() {
    Log::Info("Review prompt requested (no store here)");
    auto state = Files::ReadJsonObject(StateFile());
    // A missing key counts as 0, so the first request stores 1. Rereading the file on each request
    // carries the count over from earlier runs.
    state["requests"] = state.value("requests", 0) + 1;
    Files::WriteJson(StateFile(), state);
}

// Reads the file, not a member, so a new instance also reports requests made through earlier ones.
int LocalReviewPrompt::RequestCount() const { return Files::ReadJsonObject(StateFile()).value("requests", 0); }

} // namespace eng
