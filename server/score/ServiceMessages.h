#pragma once

#include <string>
#include <utility>
#include <vector>

namespace vantrek::score {

struct ServiceRequest {
    std::string method;
    std::string path;  // without the query
    std::string body;
    std::string remote;  // the client's address
    std::string origin;  // the headers the service reads, empty when not sent
    std::string acceptEncoding;
    std::string ifNoneMatch;
};

struct ServiceResponse {
    int status = 200;
    std::string body;
    std::vector<std::pair<std::string, std::string>> headers;
    std::string device;  // pseudonym for the access log, when the request named a device
};

}  // namespace vantrek::score
