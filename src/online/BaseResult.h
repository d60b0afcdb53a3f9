#pragma once
#include <optional>
#include <string>

// The outcome of one exchange with the quest service. Consumers check IsCancelled first and ignore such a result.
// Exactly one of IsOk and HasError is set once a parser has run.
class BaseResult {
public:
    bool IsOk = false;
    bool IsCancelled = false;
    bool HasError = false;
    std::optional<std::string> ErrorCode;  // only numeric server errors set it
    std::optional<std::string> ErrorMessage;

    virtual ~BaseResult() = default;
};

// Replies that carry nothing beyond success or failure.
class RateLevelResult : public BaseResult {};
class UpdatePlayerResult : public BaseResult {};
class DeleteDownloadResult : public BaseResult {};
