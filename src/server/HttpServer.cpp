/*
 * Connects libmicrohttpd's callbacks to one handler function. For each request startExchange()
 * allocates an HttpRequest, which the library passes back as the state pointer. onRequest() is
 * then called several times: once for the headers, once per piece of body, and a last time without
 * data, when the handler runs and its answer is queued. endExchange() frees the request. The
 * pool's threads share the handler and the limits, which stay unchanged after construction.
 */
#include "server/HttpServer.h"

#include <arpa/inet.h>
#include <microhttpd.h>
#include <netdb.h>
#include <sys/socket.h>

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <thread>

#include "runtime/trace/Trace.h"

namespace lexmoor::server {

namespace {
// Called first for every request with the raw target, before libmicrohttpd splits the query:
// the GET form puts a bare timestamp first, which its parser would not keep.
void* startExchange(void*, const char* uri, MHD_Connection* connection) {
  auto* request = new HttpRequest;
  std::string target = uri ? uri : "";
  auto q = target.find('?');
  // "/check?123&a=b" gives the path "/check" and the query "123&a=b"; without a "?" the whole
  // target is the path.
  request->path = target.substr(0, q);
  if (q != std::string::npos) request->query = target.substr(q + 1);
  if (const auto* info = MHD_get_connection_info(connection, MHD_CONNECTION_INFO_CLIENT_ADDRESS)) {
    // Stays empty, and so does the client, when the address is neither IPv4 nor IPv6.
    char host[INET6_ADDRSTRLEN] = "";
    const sockaddr* address = info->client_addr;
    if (address && address->sa_family == AF_INET)
      inet_ntop(AF_INET, &reinterpret_cast<const sockaddr_in*>(address)->sin_addr, host, sizeof host);
    else if (address && address->sa_family == AF_INET6)
      inet_ntop(AF_INET6, &reinterpret_cast<const sockaddr_in6*>(address)->sin6_addr, host, sizeof host);
    request->client = host;
  }
  return request;
}

void endExchange(void*, MHD_Connection*, void** state, MHD_RequestTerminationCode) {
  delete static_cast<HttpRequest*>(*state);
  *state = nullptr;
}

MHD_Result answer(MHD_Connection* connection, const HttpAnswer& a) {
  // The body is copied because the HttpAnswer is gone before the library has sent it.
  MHD_Response* response =
      MHD_create_response_from_buffer(a.body.size(), const_cast<char*>(a.body.data()), MHD_RESPMEM_MUST_COPY);
  if (!response) return MHD_NO;
  MHD_add_response_header(response, MHD_HTTP_HEADER_CONTENT_TYPE, "application/x-www-form-urlencoded");
  MHD_Result result = MHD_queue_response(connection, static_cast<unsigned>(a.status), response);
  // Gives up only this function's reference; a queued response keeps its own.
  MHD_destroy_response(response);
  return result;
}

MHD_Result onRequest(void* self, MHD_Connection* connection, const char*, const char* method, const char*,
                     const char* upload, size_t* uploadSize, void** state) {
  auto& server = *static_cast<HttpServer*>(self);
  if (!*state) return MHD_NO;
  HttpRequest& request = *static_cast<HttpRequest*>(*state);
  // An empty method marks the first call, which carries headers only. Returning MHD_YES without
  // queuing an answer asks the library to go on to the body.
  if (request.method.empty()) {
    request.method = method;
    // A body announced above the limit is refused before it is read.
    const char* length = MHD_lookup_connection_value(connection, MHD_HEADER_KIND, MHD_HTTP_HEADER_CONTENT_LENGTH);
    if (!length || std::strtoull(length, nullptr, 10) <= server.limits().bodyBytes) return MHD_YES;
    // Falls through to the handler at once: with a limit of 65536, a Content-Length of 70000 is
    // answered without waiting for the body.
    request.bodyTooLarge = true;
  } else if (*uploadSize > 0) {
    // Counts what really arrives, since a chunked body announces no length. The check comes before
    // the append, so the kept body never exceeds the limit, and once it has been passed later
    // pieces are dropped.
    if (request.body.size() + *uploadSize > server.limits().bodyBytes) {
      request.bodyTooLarge = true;
      request.body.clear();
    } else if (!request.bodyTooLarge) {
      request.body.append(upload, *uploadSize);
    }
    *uploadSize = 0;
    // A size of zero tells the library that the whole piece was consumed.
    return MHD_YES;
  }
  HttpAnswer a;
  // An exception must not unwind into the C library. Its text goes to the trace, and the client
  // gets only a general error.
  try {
    a = server.handler()(request);
  } catch (const std::exception& e) {
    rt::trace("score server: ", request.path, ": ", e.what());
    a = {500, "error=internal"};
  }
  return answer(connection, a);
}

void logLibraryMessage(void*, const char* format, va_list args) {
  char line[512];
  // Longer messages are cut at 511 characters. Trailing newlines go because traceLine() adds its
  // own.
  std::vsnprintf(line, sizeof line, format, args);
  std::size_t n = std::strlen(line);
  while (n > 0 && line[n - 1] == '\n') line[--n] = '\0';
  rt::trace("score server: http: ", line);
}
}  // namespace

HttpServer::HttpServer(Handler handler, Limits limits) : handler_(std::move(handler)), limits_(limits) {}

// The daemon holds a pointer to this object, so it must end before the members do.
HttpServer::~HttpServer() { stop(); }

bool HttpServer::start(const std::string& address, int port, std::string& error) {
  stop();
  addrinfo hints{};
  // Numeric only: a host name fails here instead of causing a name lookup.
  hints.ai_flags = AI_NUMERICHOST | AI_NUMERICSERV | AI_PASSIVE;
  hints.ai_socktype = SOCK_STREAM;
  addrinfo* found = nullptr;
  std::string service = std::to_string(port);
  if (getaddrinfo(address.c_str(), service.c_str(), &hints, &found) != 0 || !found) {
    error = "not a numeric address: " + address;
    return false;
  }
  // Eight processors give 32 threads. hardware_concurrency() may return 0 when it cannot tell, and
  // then the minimum of 4 applies.
  unsigned threads = limits_.threads ? limits_.threads : std::max(4u, 4 * std::thread::hardware_concurrency());
  unsigned flags = MHD_USE_INTERNAL_POLLING_THREAD | MHD_USE_EPOLL | MHD_USE_ERROR_LOG;
  if (found->ai_family == AF_INET6) flags |= MHD_USE_IPv6;
  daemon_ =
      MHD_start_daemon(flags, static_cast<uint16_t>(port), nullptr, nullptr, &onRequest, this,
                       MHD_OPTION_EXTERNAL_LOGGER, &logLibraryMessage, nullptr, MHD_OPTION_SOCK_ADDR, found->ai_addr,
                       MHD_OPTION_THREAD_POOL_SIZE, threads, MHD_OPTION_CONNECTION_LIMIT, limits_.connections,
                       MHD_OPTION_CONNECTION_TIMEOUT, limits_.timeoutSeconds, MHD_OPTION_URI_LOG_CALLBACK,
                       &startExchange, nullptr, MHD_OPTION_NOTIFY_COMPLETED, &endExchange, nullptr, MHD_OPTION_END);
  // Only now, since the daemon's start reads the address from this list.
  freeaddrinfo(found);
  if (!daemon_) {
    error = "cannot listen on " + address + ":" + service;
    return false;
  }
  // With port 0 this is where the port the system picked becomes known.
  const MHD_DaemonInfo* info = MHD_get_daemon_info(daemon_, MHD_DAEMON_INFO_BIND_PORT);
  port_ = info ? info->port : port;
  return true;
}

void HttpServer::stop() {
  if (!daemon_) return;
  // Waits for the library's threads to end, so no handler is running once it returns.
  MHD_stop_daemon(daemon_);
  daemon_ = nullptr;
}

}  // namespace lexmoor::server
