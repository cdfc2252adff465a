/*
 * Runs HTTP transfers side by side on one libcurl multi handle without blocking. Start prepares a
 * transfer and attaches it; its bytes then move only while Poll runs, which drops released
 * requests, lets libcurl work and finishes what is done. The transfers map owns each attached
 * Transfer under its easy handle. A handle has to leave the multi handle before its Transfer is
 * destroyed, and each path here keeps that order.
 */
#include "engine/web/WebClient.h"

#include <curl/curl.h>

#include <algorithm>
#include <mutex>

#include "engine/core/Log.h"

namespace vantrek {

// What libcurl points into during a transfer. It is held by unique_ptr, so the buffers keep their
// addresses when ownership moves into the map.
struct WebClient::Transfer {
    CURL* easy = nullptr;
    std::shared_ptr<WebRequest> request;
    // libcurl reads the body from here while it sends; it has to outlive the transfer.
    std::string postBody;
    curl_slist* headers = nullptr;
    char errorText[CURL_ERROR_SIZE] = {};

    ~Transfer() {
        // The easy handle still refers to the header list, so it goes first.
        curl_easy_cleanup(easy);
        curl_slist_free_all(headers);
    }
};

namespace {

std::size_t AppendReply(char* data, std::size_t size, std::size_t count, void* context) {
    auto* reply = static_cast<std::vector<std::uint8_t>*>(context);
    reply->insert(reply->end(), data, data + size * count);
    // Any other count would make libcurl abort the transfer with a write error.
    return size * count;
}

}  // namespace

WebClient::WebClient(std::chrono::seconds transferTimeout) : timeout(transferTimeout) {
    static std::once_flag initialised;
    std::call_once(initialised, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
    multi = curl_multi_init();
}

WebClient::~WebClient() {
    for (auto& [easy, transfer] : transfers) {
        curl_multi_remove_handle(multi, transfer->easy);
        // Finished here because no later Poll will do it, and the game may still hold the request.
        transfer->request->Finish("the game closed its web client");
    }
    transfers.clear();
    curl_multi_cleanup(multi);
}

std::shared_ptr<WebRequest> WebClient::Start(const std::string& url, std::string postBody, bool isPost,
                                             const Headers& headers) {
    auto request = std::make_shared<WebRequest>(url);
    auto transfer = std::make_unique<Transfer>();
    transfer->easy = curl_easy_init();
    // Shared with the caller, so the reply buffer libcurl writes to stays alive even if the caller
    // lets go of the request.
    transfer->request = request;
    transfer->postBody = std::move(postBody);
    CURL* easy = transfer->easy;
    curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
    // Keeps libcurl from using signals for its time-outs, which does not go well with threads.
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    // libcurl reads 0 as "no limit", the very hang the time-out is there to prevent.
    curl_easy_setopt(easy, CURLOPT_TIMEOUT, std::max(1L, static_cast<long>(timeout.count())));
    // Picture addresses of the social network answer with a redirect to the picture itself.
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 5L);
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    // Redirects are held to the same schemes, so a reply cannot lead on to a file: address.
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_ACCEPT_ENCODING, "");
    curl_easy_setopt(easy, CURLOPT_USERAGENT, "Vantrek");
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer->errorText);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, AppendReply);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &request->reply);
    if (isPost) {
        // libcurl keeps the pointer and does not copy the body. The explicit size lets a body with
        // zero bytes in it go out whole.
        curl_easy_setopt(easy, CURLOPT_POSTFIELDS, transfer->postBody.c_str());
        curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE,
                         static_cast<curl_off_t>(transfer->postBody.size()));
    }
    for (const auto& [name, value] : headers)
        transfer->headers = curl_slist_append(transfer->headers, (name + ": " + value).c_str());
    if (transfer->headers) curl_easy_setopt(easy, CURLOPT_HTTPHEADER, transfer->headers);
    CURLMcode added = curl_multi_add_handle(multi, easy);
    // The transfer is still owned locally here, so returning frees its handle and headers.
    if (added != CURLM_OK) {
        request->Finish(std::string("cannot start the request: ") + curl_multi_strerror(added));
        return request;
    }
    transfers.emplace(easy, std::move(transfer));
    return request;
}

void WebClient::Poll() {
    DropReleased();
    if (transfers.empty()) return;
    int running = 0;
    CURLMcode code = curl_multi_perform(multi, &running);
    if (code != CURLM_OK) Log::Error("Web: polling the transfers failed: ", curl_multi_strerror(code));
    FinishCompleted();
}

void WebClient::DropReleased() {
    std::erase_if(transfers, [this](const auto& entry) {
        // Released requests are dropped without a call to Finish.
        if (!entry.second->request->isReleased()) return false;
        curl_multi_remove_handle(multi, entry.second->easy);
        return true;
    });
}

void WebClient::FinishCompleted() {
    int waiting = 0;
    while (CURLMsg* message = curl_multi_info_read(multi, &waiting)) {
        if (message->msg != CURLMSG_DONE) continue;
        auto found = transfers.find(message->easy_handle);
        if (found == transfers.end()) continue;
        Transfer& transfer = *found->second;
        // Copied now, because the message is no longer valid once its handle is removed from the
        // multi handle.
        CURLcode result = message->data.result;
        long status = 0;
        curl_easy_getinfo(transfer.easy, CURLINFO_RESPONSE_CODE, &status);
        std::string failure;
        if (result != CURLE_OK) {
            // The error buffer has the more detailed text, but libcurl may leave it empty.
            failure = transfer.errorText[0] ? transfer.errorText : curl_easy_strerror(result);
        } else if (status >= 400) {
            // To libcurl a 404 is a completed transfer, so error statuses are turned into failures
            // here. Below 400 the failure stays empty.
            failure = "HTTP " + std::to_string(status);
        }
        curl_multi_remove_handle(multi, transfer.easy);
        transfer.request->Finish(std::move(failure));
        // Destroys the Transfer, so the reference to it must not be used after this.
        transfers.erase(found);
    }
}

}  // namespace vantrek
