/*
 * Passes requests on to the current WebClient, or to NoClient when there is none, so callers need
 * no check of their own for a missing client.
 */
#include "engine/web/Web.h"

#include "engine/web/WebClient.h"

namespace vantrek {

std::shared_ptr<WebRequest> Web::Get(const std::string& url, const Headers& headers) {
    WebClient* client = WebClient::Current();
    return client ? client->Get(url, headers) : NoClient(url);
}

std::shared_ptr<WebRequest> Web::Post(const std::string& url, const WebForm& form, const Headers& headers) {
    WebClient* client = WebClient::Current();
    return client ? client->Post(url, form, headers) : NoClient(url);
}

std::shared_ptr<WebRequest> Web::NoClient(const std::string& url) {
    auto request = std::make_shared<WebRequest>(url);
    request->Finish("no web client in this world");
    return request;
}

}  // namespace vantrek
