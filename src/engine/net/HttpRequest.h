#pragma once
#include <chrono>
#include <cstddef>
#include <string>

namespace eng {

// One GET: the full address and the limits the exchange runs under.
struct HttpRequest {
    std::string Url;
    // The body is read up to MaxBytes + 1 bytes, so a caller can tell "exactly at the limit" from "over it".
    std::size_t MaxBytes = 1'000'000;
    std::chrono::milliseconds ConnectTimeout{10'000};
    std::chrono::milliseconds TotalTimeout{60'000};
};

// What came back. Only an Ok outcome carries a body.
struct HttpResponse {
    enum class Outcome {
        Ok,              // a 2xx reply; Body holds it (cut at MaxBytes + 1 when IsTruncated)
        HttpError,       // a reply with a status outside 2xx
        Timeout,         // connect or total time-out
        TransportError,  // name resolution, connection, TLS and the like
        Refused,         // the address is not allowed (not https, nor http to this machine)
        Cancelled,       // cancelled by the caller
    };

    Outcome Result = Outcome::TransportError;
    long Status = 0;
    std::string Body;
    bool IsTruncated = false;
    std::string Error;  // for the log; never holds the query of the address

    bool IsOk() const { return Result == Outcome::Ok; }
};

} // namespace eng
