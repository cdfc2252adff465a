// The browser's web client: the same polled interface as the desktop's, on emscripten_fetch. The
// browser does the transfer between frames and calls back; Poll hands what has finished to its
// requests at the start of a frame, so the game sees replies at the same point in both builds.
#include "engine/web/WebClient.h"

#include <emscripten/fetch.h>

#include <algorithm>
#include <cstring>

#include "engine/core/Log.h"

namespace vantrek {

struct WebClient::Transfer {
    emscripten_fetch_t* fetch = nullptr;
    std::shared_ptr<WebRequest> request;
    // The browser reads the body from here while it sends; it has to outlive the transfer.
    std::string postBody;
    // The browser's header list: names and values in turn, then a null; it points into `headerTexts`.
    std::vector<std::string> headerTexts;
    std::vector<const char*> headerList;
    bool finished = false;
    std::string failure;
    std::vector<std::uint8_t> reply;

    // Called by the browser between frames; Poll passes the outcome on.
    static void Succeeded(emscripten_fetch_t* fetch) {
        auto* transfer = static_cast<Transfer*>(fetch->userData);
        if (!transfer) return;
        transfer->reply.assign(fetch->data, fetch->data + fetch->numBytes);
        transfer->finished = true;
    }
    static void Failed(emscripten_fetch_t* fetch) {
        auto* transfer = static_cast<Transfer*>(fetch->userData);
        if (!transfer) return;
        // A status of 0 is the browser's word for no answer: refused, unreachable, timed out or blocked.
        if (fetch->status >= 400) {
            transfer->reply.assign(fetch->data, fetch->data + fetch->numBytes);
            transfer->failure = "HTTP " + std::to_string(fetch->status);
        } else {
            transfer->failure = "no connection to " + transfer->request->url();
        }
        transfer->finished = true;
    }

    ~Transfer() {
        // Closing a running fetch calls its error handler at once; nothing may be recorded then.
        emscripten_fetch_t* closing = std::exchange(fetch, nullptr);
        if (closing) {
            closing->userData = nullptr;
            emscripten_fetch_close(closing);
        }
    }
};

WebClient::WebClient(std::chrono::seconds transferTimeout) : timeout(transferTimeout), multi(nullptr) {}

WebClient::~WebClient() {
    for (auto& [fetch, transfer] : transfers)
        transfer->request->Finish("the game closed its web client");
    transfers.clear();
}

std::shared_ptr<WebRequest> WebClient::Start(const std::string& url, std::string postBody, bool isPost,
                                             const Headers& headers) {
    auto request = std::make_shared<WebRequest>(url);
    if (url.rfind("http://", 0) != 0 && url.rfind("https://", 0) != 0) {
        request->Finish("only http and https addresses are fetched");
        return request;
    }
    auto transfer = std::make_unique<Transfer>();
    transfer->request = request;
    transfer->postBody = std::move(postBody);

    if (isPost) {
        transfer->headerTexts.emplace_back("Content-Type");
        transfer->headerTexts.emplace_back("application/x-www-form-urlencoded");
    }
    for (const auto& [name, value] : headers) {
        transfer->headerTexts.push_back(name);
        transfer->headerTexts.push_back(value);
    }
    for (const std::string& text : transfer->headerTexts)
        transfer->headerList.push_back(text.c_str());
    transfer->headerList.push_back(nullptr);
    emscripten_fetch_attr_t attributes;
    emscripten_fetch_attr_init(&attributes);
    std::strcpy(attributes.requestMethod, isPost ? "POST" : "GET");
    attributes.attributes = EMSCRIPTEN_FETCH_LOAD_TO_MEMORY;
    attributes.timeoutMSecs = static_cast<unsigned>(std::max<long long>(1, timeout.count()) * 1000);
    attributes.onsuccess = Transfer::Succeeded;
    attributes.onerror = Transfer::Failed;
    attributes.userData = transfer.get();
    attributes.requestHeaders = transfer->headerList.data();
    if (isPost) {
        attributes.requestData = transfer->postBody.data();
        attributes.requestDataSize = transfer->postBody.size();
    }
    transfer->fetch = emscripten_fetch(&attributes, url.c_str());
    if (!transfer->fetch) {
        request->Finish("cannot start the request");
        return request;
    }
    void* key = transfer->fetch;
    transfers.emplace(key, std::move(transfer));
    return request;
}

void WebClient::Poll() {
    DropReleased();
    FinishCompleted();
}

void WebClient::DropReleased() {
    std::erase_if(transfers, [](const auto& entry) { return entry.second->request->isReleased(); });
}

void WebClient::FinishCompleted() {
    std::erase_if(transfers, [](const auto& entry) {
        Transfer& transfer = *entry.second;
        if (!transfer.finished) return false;
        transfer.request->reply = std::move(transfer.reply);
        transfer.request->Finish(std::move(transfer.failure));
        return true;
    });
}

}  // namespace vantrek
