/*
 * Performs one blocking GET per Fetch call through libcurl and sorts the outcome into an
 * HttpResponse. The address is checked before a handle is made; during the transfer two callbacks
 * collect the body and poll the cancel flag through a Transfer on Fetch's stack. Afterwards
 * cancellation, transport failure and HTTP status are judged in that order, and only a 2xx reply
 * hands over its body.
 */
#include "engine/net/CurlTransport.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <memory>
#include <mutex>

namespace eng {

namespace {

struct Transfer {
    std::size_t limit = 0;  // bytes kept: MaxBytes + 1
    std::string body;
    bool truncated = false;
    const std::atomic<bool>* cancel = nullptr;
};

// Returning anything but the byte count makes libcurl stop. With MaxBytes 10 the limit is 11: if 8
// bytes are held and 5 arrive, 3 are kept and the transfer ends as truncated.
std::size_t OnWrite(char* data, std::size_t size, std::size_t count, void* user) {
    auto* transfer = static_cast<Transfer*>(user);
    const std::size_t bytes = size * count;
    const std::size_t room = transfer->limit - transfer->body.size();
    if (bytes > room) {
        // Keep one byte over the caller's limit and stop reading: the rest of an oversized reply is never taken.
        transfer->body.append(data, room);
        transfer->truncated = true;
        return CURL_WRITEFUNC_ERROR;
    }
    transfer->body.append(data, bytes);
    return bytes;
}

// A non-zero result aborts the transfer. libcurl also calls this while no data flows, so a stalled
// request can be cancelled too.
int OnProgress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    auto* transfer = static_cast<Transfer*>(user);
    return transfer->cancel->load() ? 1 : 0;
}

std::string Lower(std::string text) {
    // The unsigned char parameter matters: tolower is undefined for negative values, which plain
    // char can hold for non-ASCII bytes.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

struct UrlParts {
    std::string scheme;
    std::string host;
};

// Uses libcurl's own URL parser instead of searching the text. Without a scheme the parse fails,
// as no flag allows one to be guessed; on failure the parts stay untouched.
bool SplitUrl(const std::string& url, UrlParts& parts) {
    std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> handle(curl_url(), &curl_url_cleanup);
    if (!handle || curl_url_set(handle.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK) return false;
    char* scheme = nullptr;
    char* host = nullptr;
    bool ok = curl_url_get(handle.get(), CURLUPART_SCHEME, &scheme, 0) == CURLUE_OK &&
              curl_url_get(handle.get(), CURLUPART_HOST, &host, 0) == CURLUE_OK;
    if (ok) {
        parts.scheme = Lower(scheme);
        parts.host = Lower(host);
    }
    // The strings belong to the caller. After a partial failure one may still be null, which
    // curl_free accepts.
    curl_free(scheme);
    curl_free(host);
    return ok;
}

} // namespace

CurlTransport::CurlTransport() {
    // The global set-up is done once per process, however many transports are made and on
    // whichever threads.
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

bool CurlTransport::IsAllowedUrl(const std::string& url) {
    UrlParts parts;
    if (!SplitUrl(url, parts)) return false;
    if (parts.scheme == "https") return true;
    // Hosts are compared whole, so a longer name that merely begins with localhost does not match.
    // The parser returns an IPv6 host with its brackets.
    return parts.scheme == "http" && (parts.host == "127.0.0.1" || parts.host == "[::1]" || parts.host == "localhost");
}

std::string CurlTransport::Redacted(const std::string& url) {
    // Cuts at the first mark, so "a?id=5#top" gives "a"; with neither mark find_first_of returns
    // npos and the whole text stays.
    return url.substr(0, url.find_first_of("?#"));
}

HttpResponse CurlTransport::Fetch(const HttpRequest& request, const std::atomic<bool>& cancel) {
    HttpResponse response;
    if (!IsAllowedUrl(request.Url)) {
        response.Result = HttpResponse::Outcome::Refused;
        response.Error = "address not allowed: " + Redacted(request.Url);
        return response;
    }
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> curl(curl_easy_init(), &curl_easy_cleanup);
    if (!curl) {
        response.Error = "curl_easy_init failed";
        return response;
    }
    Transfer transfer;
    transfer.limit = request.MaxBytes + 1;
    transfer.cancel = &cancel;

    CURL* h = curl.get();
    curl_easy_setopt(h, CURLOPT_URL, request.Url.c_str());
    curl_easy_setopt(h, CURLOPT_HTTPGET, 1L);
    curl_easy_setopt(h, CURLOPT_PROTOCOLS_STR, "http,https");
    // A redirect could lead to an address IsAllowedUrl has not seen. A 3xx reply therefore ends as
    // HttpError below.
    curl_easy_setopt(h, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(h, CURLOPT_SSL_VERIFYPEER, 1L);
    // The value 2 demands that the certificate's name matches the host.
    curl_easy_setopt(h, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(h, CURLOPT_NOSIGNAL, 1L);  // worker threads: no SIGALRM for resolver time-outs
    curl_easy_setopt(h, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(request.ConnectTimeout.count()));
    curl_easy_setopt(h, CURLOPT_TIMEOUT_MS, static_cast<long>(request.TotalTimeout.count()));
    curl_easy_setopt(h, CURLOPT_WRITEFUNCTION, &OnWrite);
    curl_easy_setopt(h, CURLOPT_WRITEDATA, &transfer);
    curl_easy_setopt(h, CURLOPT_XFERINFOFUNCTION, &OnProgress);
    curl_easy_setopt(h, CURLOPT_XFERINFODATA, &transfer);
    // Progress calls are off by default; without this OnProgress would not run and cancelling
    // would have no effect during a transfer.
    curl_easy_setopt(h, CURLOPT_NOPROGRESS, 0L);

    const CURLcode code = curl_easy_perform(h);
    curl_easy_getinfo(h, CURLINFO_RESPONSE_CODE, &response.Status);

    // Tested before the curl code, because an abort from OnProgress would otherwise be reported as
    // a transport error. A transfer that completed just as the flag was set also counts as
    // cancelled.
    if (cancel.load()) {
        response.Result = HttpResponse::Outcome::Cancelled;
        response.Error = "cancelled";
        return response;
    }
    // The stop made by OnWrite surfaces as a write error; with truncated set it is still a usable,
    // shortened reply.
    const bool complete = code == CURLE_OK || (code == CURLE_WRITE_ERROR && transfer.truncated);
    if (!complete) {
        response.Result = code == CURLE_OPERATION_TIMEDOUT ? HttpResponse::Outcome::Timeout
                                                           : HttpResponse::Outcome::TransportError;
        response.Error = std::string(curl_easy_strerror(code)) + ": " + Redacted(request.Url);
        return response;
    }
    if (response.Status < 200 || response.Status > 299) {
        response.Result = HttpResponse::Outcome::HttpError;
        response.Error = "HTTP " + std::to_string(response.Status) + ": " + Redacted(request.Url);
        return response;
    }
    response.Result = HttpResponse::Outcome::Ok;
    response.Body = std::move(transfer.body);
    response.IsTruncated = transfer.truncated;
    return response;
}

} // namespace eng
