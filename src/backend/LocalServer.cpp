#include "backend/LocalServer.h"

#include <fmt/format.h>
#include <httplib.h>
#include <nlohmann/json.hpp>

#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>

#include <array>
#include <condition_variable>
#include <deque>
#include <optional>
#include <utility>

namespace kv::backend {
namespace {

constexpr size_t kMaxBodyBytes = 256UL * 1024;
constexpr size_t kMaxDrainedBytes = 64 * kMaxBodyBytes;
constexpr int kBadRequest = 400;
constexpr int kRequestTimeout = 408;
constexpr int kPayloadTooLarge = 413;
constexpr std::string_view kBearerPrefix = "Bearer ";
constexpr const char* kJsonType = "application/json";

// How long a client may leave an answer untaken, which only one that has stopped reading does.
constexpr time_t kWriteSeconds = 5;

// Workers that are started as connections need them and then stay, as many as were ever busy at once.
class Workers final : public httplib::TaskQueue {
public:
    ~Workers() override { shutdown(); }

    void enqueue(std::function<void()> task) override {
        const std::scoped_lock lock(mutex);
        tasks.push_back(std::move(task));
        if (idle < tasks.size() && threads.size() < LocalServer::kMostWorkers)
            threads.emplace_back([this] { Work(); });
        woken.notify_one();
    }

    // Serves what has come so far, and then ends each worker.
    void shutdown() override {
        {
            const std::scoped_lock lock(mutex);
            stopping = true;
        }
        woken.notify_all();
        for (std::thread& thread : threads) {
            if (thread.joinable())
                thread.join();
        }
    }

private:
    void Work() {
        std::unique_lock lock(mutex);
        while (true) {
            ++idle;
            woken.wait(lock, [this] { return stopping || !tasks.empty(); });
            --idle;
            if (tasks.empty())
                return;
            std::function<void()> task = std::move(tasks.front());
            tasks.pop_front();
            lock.unlock();
            task();
            lock.lock();
        }
    }

    std::mutex mutex;
    std::condition_variable woken;
    std::deque<std::function<void()>> tasks;
    std::vector<std::thread> threads;
    size_t idle = 0; // waiting for a task
    bool stopping = false;
};

// A connection, read against two bounds: the silence allowed before each byte, and a deadline for the whole request.
// The library's own reading knows only the first, which a client that sends a byte now and then never reaches.
class RequestStream final : public httplib::Stream {
public:
    using Clock = std::chrono::steady_clock;

    explicit RequestStream(socket_t socket)
        : socket_(socket), deadline(Clock::now() + std::chrono::seconds(LocalServer::kRequestSeconds)) {}

    // Whether the request has not come whole by its deadline.
    bool IsOverdue() const { return overdue; }

    bool is_readable() const override {
        if (start < end)
            return true;
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now());
        const auto wait = std::min<std::chrono::milliseconds>(left, std::chrono::seconds(LocalServer::kSilenceSeconds));
        if (wait.count() > 0 && Poll(POLLIN, wait))
            return true;
        overdue = overdue || Clock::now() >= deadline;
        return false;
    }

    bool is_writable() const override { return Poll(POLLOUT, std::chrono::seconds(kWriteSeconds)); }

    ssize_t read(char* data, size_t size) override {
        if (start == end) {
            if (!is_readable())
                return -1;
            const ssize_t received = recv(socket_, buffer.data(), buffer.size(), 0);
            if (received <= 0)
                return received;
            start = 0;
            end = size_t(received);
        }
        const size_t taken = std::min(size, end - start);
        std::copy_n(buffer.data() + start, taken, data);
        start += taken;
        return ssize_t(taken);
    }

    ssize_t write(const char* data, size_t size) override {
        return is_writable() ? send(socket_, data, size, MSG_NOSIGNAL) : -1;
    }

    void get_remote_ip_and_port(std::string& ip, int& port) const override { Describe(getpeername, ip, port); }
    void get_local_ip_and_port(std::string& ip, int& port) const override { Describe(getsockname, ip, port); }
    socket_t socket() const override { return socket_; }

private:
    bool Poll(short event, std::chrono::milliseconds wait) const {
        pollfd ready{.fd = socket_, .events = event};
        int result = 0;
        while ((result = poll(&ready, 1, int(wait.count()))) < 0 && errno == EINTR) {
        }
        return result > 0 && (ready.revents & event) != 0;
    }

    void Describe(int (*name)(int, sockaddr*, socklen_t*), std::string& ip, int& port) const {
        sockaddr_storage address{};
        socklen_t length = sizeof address;
        std::array<char, NI_MAXHOST> host{};
        std::array<char, NI_MAXSERV> service{};
        if (name(socket_, reinterpret_cast<sockaddr*>(&address), &length) != 0 ||
            getnameinfo(reinterpret_cast<sockaddr*>(&address), length, host.data(), host.size(), service.data(),
                        service.size(), NI_NUMERICHOST | NI_NUMERICSERV) != 0)
            return;
        ip = host.data();
        port = std::atoi(service.data());
    }

    socket_t socket_;
    Clock::time_point deadline;
    mutable bool overdue = false;
    std::array<char, 4096> buffer{};
    size_t start = 0; // what is in the buffer and not yet read
    size_t end = 0;
};

// Reads each connection's one request as a `RequestStream`.
class RequestServer final : public httplib::Server {
public:
    // Whether the request of the connection that this worker serves has not come whole by its deadline.
    static bool IsOverdue() { return reading != nullptr && reading->IsOverdue(); }

private:
    bool process_and_close_socket(socket_t socket) override {
        bool served = false;
        if (svr_sock_ != INVALID_SOCKET) { // else the server has stopped, and serves no more
            RequestStream stream(socket);
            reading = &stream;
            bool closed = false;
            served = process_request(stream, true, closed, nullptr);
            reading = nullptr;
        }
        shutdown(socket, SHUT_RDWR);
        close(socket);
        return served;
    }

    static thread_local const RequestStream* reading;
};

thread_local const RequestStream* RequestServer::reading = nullptr;

std::string ErrorBody(const std::string& message) {
    return nlohmann::json{{"success", false}, {"message", message}}.dump();
}

// For a request that was still coming at its deadline.
void AnswerOverdue(httplib::Response& out) {
    out.status = kRequestTimeout;
    out.set_content(ErrorBody(fmt::format("the request did not come whole within {} s", LocalServer::kRequestSeconds)),
                    kJsonType);
}

// A header or query value of the request's that is written twice, of which the service would see one: neither may be
// trusted, as with a member of a body written twice. Empty when there is none.
std::string WrittenTwice(const httplib::Request& in) {
    for (const char* header : {"Authorization", "Idempotency-Key", "Host"}) {
        if (in.get_header_value_count(header) > 1)
            return header;
    }
    for (const auto& [name, value] : in.params) {
        if (in.get_param_value_count(name) > 1)
            return name;
    }
    return "";
}

Request Translate(const httplib::Request& in, std::string body) {
    const std::string authorization = in.get_header_value("Authorization");
    return {.method = in.method,
            .path = in.path,
            .query = {in.params.begin(), in.params.end()},
            .body = std::move(body),
            .bearer = authorization.starts_with(kBearerPrefix) ? authorization.substr(kBearerPrefix.size()) : "",
            .idempotencyKey = in.get_header_value("Idempotency-Key"),
            .host = in.get_header_value("Host")};
}

// The library's own limit does not cover chunked bodies. Sets the status when there is no body to be had.
std::optional<std::string> ReadBody(const httplib::Request& in, const httplib::ContentReader& reader,
                                    httplib::Response& out) {
    std::string body;
    if (!in.has_header("Content-Length") && !in.has_header("Transfer-Encoding"))
        return body;

    // The excess is read and dropped, since closing on unread data would reset the connection ahead of our answer.
    size_t received = 0;
    const bool complete = !in.is_multipart_form_data() && reader([&](const char* data, size_t length) {
        received += length;
        if (received <= kMaxBodyBytes)
            body.append(data, length);
        return received <= kMaxDrainedBytes;
    });
    if (complete && received <= kMaxBodyBytes)
        return body;
    if (RequestServer::IsOverdue()) {
        AnswerOverdue(out);
    } else if (received > kMaxBodyBytes) {
        out.status = kPayloadTooLarge;
        out.set_content(ErrorBody(fmt::format("the body is longer than {} bytes", kMaxBodyBytes)), kJsonType);
    } else {
        out.status = kBadRequest;
        out.set_content(
            ErrorBody(in.is_multipart_form_data() ? "the body is a form, not JSON" : "the body was cut off"),
            kJsonType);
    }
    return std::nullopt;
}

// Promises a body and hangs up without it.
void CutConnection(httplib::Response& out) {
    out.set_content_provider(1, kJsonType, [](size_t, size_t, httplib::DataSink&) { return false; });
}

} // namespace

LocalServer::LocalServer(Options options)
    : service(options.database, std::move(options.config), std::move(options.clock)),
      http(std::make_unique<RequestServer>()), countsTraffic(options.countTraffic) {
    http->set_tcp_nodelay(true);
    // Each connection carries one request, read within its bounds: an idle connection would hold its worker, and the
    // shutdown, for seconds.
    http->new_task_queue = [] { return new Workers(); };
    // What the library turns away itself, a request line that it cannot read or an address too long, says so too.
    http->set_error_handler(httplib::Server::HandlerWithResponse([](const httplib::Request&, httplib::Response& out) {
        if (RequestServer::IsOverdue()) {
            AnswerOverdue(out);
            return httplib::Server::HandlerResponse::Handled;
        }
        if (!out.body.empty())
            return httplib::Server::HandlerResponse::Unhandled;
        out.set_content(ErrorBody(fmt::format("the request was turned away with status {}", out.status)), kJsonType);
        return httplib::Server::HandlerResponse::Handled;
    }));
    Route();
    address = fmt::format("http://{}:{}", options.host, Bind(options));

    listener = std::thread([this] { http->listen_after_bind(); });
    // A stop that came before the loop had started would be missed.
    while (!http->is_running())
        std::this_thread::yield();
}

LocalServer::~LocalServer() {
    http->stop();
    listener.join();
}

void LocalServer::Route() {
    http->Get(".*", [this](const httplib::Request& in, httplib::Response& out) { Answer(in, {}, out); });
    http->Post(".*", [this](const httplib::Request& in, httplib::Response& out, const httplib::ContentReader& reader) {
        if (std::optional<std::string> body = ReadBody(in, reader, out))
            Answer(in, std::move(*body), out);
    });
}

int LocalServer::Bind(const Options& options) {
    // The library's defaults would let two servers share one port, and queue no more than five connections.
    const auto bound = std::make_shared<socket_t>();
    http->set_socket_options([bound](socket_t socket) {
        const int yes = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
        *bound = socket;
    });

    int port = options.port;
    if (port == 0)
        port = http->bind_to_any_port(options.host);
    else if (!http->bind_to_port(options.host, port))
        port = -1;
    if (port < 0)
        throw std::runtime_error(fmt::format("cannot listen on {}:{}", options.host, options.port));
    listen(*bound, SOMAXCONN);
    return port;
}

void LocalServer::Answer(const httplib::Request& in, std::string body, httplib::Response& out) {
    if (const std::string twice = WrittenTwice(in); !twice.empty()) {
        out.status = kBadRequest;
        out.set_content(ErrorBody(fmt::format("'{}' is written twice", twice)), kJsonType);
        return;
    }
    Request request = Translate(in, std::move(body));
    const Faults due = Admit();
    if (due.down)
        return CutConnection(out);

    const std::string path(Service::EndpointPath(request.path));
    request.refuse = due.refusedPaths.contains(path);
    const Response response = service.Serve(request);
    if (countsTraffic)
        Count(request, response);
    std::this_thread::sleep_for(std::chrono::duration<double>(due.delaySeconds));
    if (due.answersToLose > 0)
        return CutConnection(out);

    out.status = response.status;
    out.set_content(due.hollowPaths.contains(path) ? R"({"success": true, "status": 1})" : response.body, kJsonType);
}

// The faults that the next request meets.
Faults LocalServer::Admit() {
    const std::scoped_lock lock(mutex);
    Faults due = faults;
    if (!faults.down && faults.answersToLose > 0)
        --faults.answersToLose;
    return due;
}

void LocalServer::Count(const Request& request, const Response& response) {
    const nlohmann::json asked = nlohmann::json::parse(request.body, nullptr, false);
    std::string name = request.method + " " + std::string(Service::EndpointPath(request.path));
    if (asked.is_object() && asked.contains("action") && asked["action"].is_number_integer())
        name += fmt::format(" {}", asked["action"].get<int64_t>());

    // The service knows what it acted on: a paid order that comes again under a new key is answered, not applied.
    const std::string key = request.idempotencyKey.empty() ? "" : name + " " + request.idempotencyKey;
    const std::scoped_lock lock(mutex);
    if (key.empty() || receivedKeys.insert(key).second)
        ++traffic.received[name];
    if (!response.applied)
        return;
    ++traffic.applied[name];
    if (!asked.is_object() || !asked.contains("items") || !asked["items"].is_array())
        return;
    Traffic::Credit& credit = traffic.credited[name][response.account];
    ++credit.times;
    for (const nlohmann::json& row : asked["items"]) {
        const auto number = [&](const char* member) {
            return row.is_object() && row.contains(member) && row[member].is_number_integer();
        };
        if (!number("item_type") || !number("item_qty"))
            continue;
        const auto kind = Kind(row["item_type"].get<int32_t>());
        if (kind == Kind::Gold || kind == Kind::Gem)
            (kind == Kind::Gold ? credit.gold : credit.gems) += row["item_qty"].get<int64_t>();
    }
}

Traffic LocalServer::GetTraffic() {
    const std::scoped_lock lock(mutex);
    return traffic;
}

void LocalServer::EditFaults(const std::function<void(Faults&)>& edit) {
    const std::scoped_lock lock(mutex);
    edit(faults);
}

} // namespace kv::backend
