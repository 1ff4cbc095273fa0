/*
 * Puts the real backend service behind a local HTTP or HTTPS socket. Each request reaches a
 * handler on the server's thread, which shortens it to a line, records it and lets Answer choose
 * between the scripted response and the service's own. The records, the script and the count of
 * answers to lose are shared with the test's thread without a lock, which holds only as long as
 * the client works in lockstep.
 */
#include "server/ScriptedServer.h"

#include <fmt/format.h>
#include <httplib.h>

#include <utility>

namespace kv {
namespace {

std::unique_ptr<httplib::Server> ServeWithOwnCertificate() {
    const std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(EVP_PKEY_Q_keygen(nullptr, nullptr, "EC", "P-256"),
                                                                  EVP_PKEY_free);
    const std::unique_ptr<X509, decltype(&X509_free)> certificate(X509_new(), X509_free);
    X509_NAME* name = X509_get_subject_name(certificate.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1,
                               0);
    // The issuer is the subject itself and the signature is made with its own key, which makes the
    // certificate self-signed.
    X509_set_issuer_name(certificate.get(), name);
    // In seconds from now: valid from an hour ago until an hour ahead.
    X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -3600);
    X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 3600);
    X509_set_pubkey(certificate.get(), key.get());
    X509_sign(certificate.get(), key.get(), EVP_sha256());
    // The server's TLS context takes its own references to both, so the owners here can release
    // theirs on return.
    return std::make_unique<httplib::SSLServer>(certificate.get(), key.get());
}

backend::Request Translate(const httplib::Request& in) {
    // The token is what follows the first space: "Bearer abc" gives "abc". Without the header,
    // find returns npos, adding 1 wraps it to 0, and the token is empty.
    const std::string authorization = in.get_header_value("Authorization");
    return {in.method,
            in.path,
            {in.params.begin(), in.params.end()},
            in.body,
            authorization.substr(authorization.find(' ') + 1),
            in.get_header_value("Idempotency-Key"),
            in.get_header_value("Host")};
}

} // namespace

ScriptedServer::ScriptedServer(const std::filesystem::path& folder, Security security)
    : service(folder / "server.db", backend::Config::Default()),
      http(security == Security::Plain ? std::make_unique<httplib::Server>() : ServeWithOwnCertificate()) {
    const auto handle = [this](const httplib::Request& in, httplib::Response& out) {
        // The board's path carries further parts after this piece, so all its requests share one
        // line and a script needs a single key.
        const bool isBoard = in.path.find("/global/board/") != std::string::npos;
        const std::string line = in.method + " " + std::string(isBoard ? "board" : service.EndpointPath(in.path));
        // Recorded before it is answered, so scripted and lost requests are counted as well.
        heard.push_back({line, in.target, {in.headers.begin(), in.headers.end()}, in.body});
        const backend::Response response = Answer(Translate(in), line);
        out.status = response.status;
        out.set_content(response.body, "application/json");
    };
    http->Get(".*", handle).Post(".*", handle).set_tcp_nodelay(true).set_keep_alive_max_count(1);
    // The system picks a free port, so the address is known only after binding. Binding comes
    // before the thread starts, which then only has to listen.
    address = fmt::format("{}://127.0.0.1:{}", security == Security::Plain ? "http" : "https",
                          http->bind_to_any_port("127.0.0.1"));
    listener = std::thread([this] { http->listen_after_bind(); });
    // Returns only once the server is running, so a test can send its first request at once.
    while (!http->is_running())
        std::this_thread::yield();
}

ScriptedServer::~ScriptedServer() {
    // The listener's call returns only after the stop; joining first would wait forever.
    http->stop();
    listener.join();
}

backend::Response ScriptedServer::Answer(const backend::Request& request, const std::string& line) {
    // A scripted line does not reach the service, so it changes nothing there and does not use up
    // an answer to lose.
    if (const auto scripted = script.find(line); scripted != script.end())
        return scripted->second;
    // Served before the loss is decided: the change takes effect although the client is told 502.
    backend::Response response = service.Serve(request);
    if (answersToLose > 0) {
        --answersToLose;
        return {502, ""};
    }
    return response;
}

std::vector<std::string> ScriptedServer::TakeLines() {
    std::vector<std::string> lines;
    // Empties the list while reading it, so the next call returns only the requests that came
    // later.
    for (const Heard& request : std::exchange(heard, {}))
        lines.push_back(request.line);
    return lines;
}

} // namespace kv
