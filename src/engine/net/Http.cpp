#include "engine/net/Http.h"

#include "engine/render/Texture.h"
#include "engine/time/Time.h"

#include <curl/curl.h>

#include <list>

namespace kv {
namespace {

// 16 times 2^20, or 16,777,216 bytes. Collect breaks off a transfer that would grow beyond it.
constexpr size_t kMaxAnswerBytes = 16UL << 20;
constexpr long kFirstErrorStatus = 400;
constexpr long kMaxRedirects = 5;
constexpr int kPollMilliseconds = 100;

// The release function is part of the type, so the pointer needs no deleter passed in and can
// start out empty.
template <class T, auto Release>
using Owned = std::unique_ptr<T, decltype([](T* handle) { Release(handle); })>;

bool HasLineBreak(std::string_view text) {
    return text.find_first_of("\r\n") != std::string_view::npos;
}

// One request, from the call that made it to the frame that hears its answer.
class Transfer {
public:
    // Curl keeps the addresses of this object and of its answer, so a transfer must not move once
    // it is constructed.
    explicit Transfer(HttpRequest asked) : request(std::move(asked)) {
        Set(CURLOPT_URL, request.url.c_str());
        Set(CURLOPT_PROTOCOLS_STR, "http,https");
        Set(CURLOPT_NOSIGNAL, 1L);
        Set(CURLOPT_TIMEOUT, long{Http::kTimeoutSeconds});
        Set(CURLOPT_PRIVATE, this);
        Set(CURLOPT_WRITEDATA, &answer);
        Set(CURLOPT_WRITEFUNCTION, &Collect);
        // A proxy named by the environment could not reach a server on this machine.
        if (request.url.starts_with("http://127.0.0.1:") || request.url.starts_with("https://127.0.0.1:"))
            Set(CURLOPT_NOPROXY, "*");
        SetMethod();
        SetHeaders();
    }

    void Start(CURLM* multi) {
        // Send and BeginFrame may both call this for the same transfer, and only the first call
        // counts. A request that its headers have already failed never reaches curl.
        if (std::exchange(started, true) || finished)
            return;
        if (const CURLMcode result = curl_multi_add_handle(multi, handle.get()); result != CURLM_OK)
            Finish(curl_multi_strerror(result));
    }

    void Complete(CURLM* multi, CURLcode result) {
        long status = 0;
        curl_easy_getinfo(handle.get(), CURLINFO_RESPONSE_CODE, &status);
        // The handle leaves the multi handle before the outcome is recorded, since a finished
        // transfer may be erased, and its handle freed, in the same frame.
        curl_multi_remove_handle(multi, handle.get());
        if (result != CURLE_OK)
            Finish(curl_easy_strerror(result));
        else
            FinishWithStatus(status);
    }

    // Answered without the network; the transfer is never started.
    void Complete(HttpAnswer given) {
        // Keeps BeginFrame from sending the request over the network after all.
        started = true;
        answer = std::move(given.body);
        if (!finished)
            FinishWithStatus(given.status);
    }

    const HttpRequest& Request() const { return request; }

    // Returns false while the answer is not due.
    bool Deliver(float latency) {
        // Latency counts from the making of the request and is not added to the time the network
        // took. With 0.3, an answer that came after 0.1 seconds is held until 0.3; with 20, the
        // task fails as timed out after 15, whatever the answer was.
        const bool tooSlow = latency >= Http::kTimeoutSeconds;
        if (!finished || Time::PreciseReal() < sentAt + (tooSlow ? Http::kTimeoutSeconds : latency))
            return false;
        if (tooSlow)
            error = curl_easy_strerror(CURLE_OPERATION_TIMEDOUT);
        if (error.empty())
            source.Resolve(std::move(answer));
        else
            source.Fail(HttpError(error));
        return true;
    }

    bool IsFinished() const { return finished; }
    Task<std::string> GetTask() const { return source.GetTask(); }

private:
    template <class Setting>
    void Set(CURLoption option, Setting setting) {
        // The curl function is variadic and converts nothing, so each setting must already have
        // the exact type that its option reads, such as long rather than int.
        curl_easy_setopt(handle.get(), option, setting);
    }

    static size_t Collect(char* data, size_t size, size_t count, void* target) {
        auto& collected = *static_cast<std::string*>(target);
        // Taking fewer bytes than were offered makes curl abort the transfer with a write error,
        // which then fails the task.
        if (collected.size() + size * count > kMaxAnswerBytes)
            return 0;
        collected.append(data, size * count);
        return size * count;
    }

    void SetMethod() {
        // Only a plain GET follows redirects, at most five, and one that began with https may not
        // drop to http. For other requests a redirect status is itself the answer, and being below
        // 400 it succeeds.
        if (request.method == "GET" && !request.body) {
            Set(CURLOPT_FOLLOWLOCATION, 1L);
            Set(CURLOPT_MAXREDIRS, kMaxRedirects);
            Set(CURLOPT_REDIR_PROTOCOLS_STR, request.url.starts_with("https:") ? "https" : "http,https");
            return;
        }
        // Even an empty body states its length, or the server would wait for one.
        Set(CURLOPT_CUSTOMREQUEST, request.method.c_str());
        Set(CURLOPT_POSTFIELDSIZE_LARGE, curl_off_t(request.body ? request.body->size() : 0));
        // Curl does not copy the body but reads it from the request, which therefore has to stay
        // unchanged until the transfer ends. The explicit size lets it contain zero bytes.
        Set(CURLOPT_POSTFIELDS, request.body ? request.body->c_str() : "");
    }

    void SetHeaders() {
        bool hasContentType = false;
        for (const auto& [name, value] : request.headers) {
            // A token comes from outside, and must not be able to add headers of its own.
            if (HasLineBreak(name) || HasLineBreak(value))
                return Finish("A header holds a line break");
            AddHeader(name + ": " + value);
            hasContentType = hasContentType || name == "Content-Type";
        }
        // A name without a value takes away the header that the library would add unasked.
        AddHeader("Expect:");
        if (!hasContentType)
            AddHeader("Content-Type:");
        if (request.chunked && request.body)
            AddHeader("Transfer-Encoding: chunked");
        // Curl keeps only the pointer, so the list belongs to the transfer and lives as long as it
        // does.
        Set(CURLOPT_HTTPHEADER, headers.get());
    }

    // Appending to a list returns its old head, so ownership is released first; otherwise the
    // reset would free the list it had just been given.
    void AddHeader(const std::string& line) { headers.reset(curl_slist_append(headers.release(), line.c_str())); }

    // A 399 resolves the task with the body; a 404 fails it with "HTTP status 404", and the body
    // is not passed on.
    void FinishWithStatus(long status) {
        Finish(status >= kFirstErrorStatus ? fmt::format("HTTP status {}", status) : "");
    }

    // Records the outcome for Deliver to hand over later. An empty text means success.
    void Finish(std::string failure) {
        finished = true;
        error = std::move(failure);
    }

    HttpRequest request;
    Owned<curl_slist, curl_slist_free_all> headers;
    // Declared after the request and the headers, so that it is destroyed before them, as it
    // points into both.
    Owned<CURL, curl_easy_cleanup> handle{curl_easy_init()};
    TaskSource<std::string> source;
    double sentAt = Time::PreciseReal();
    std::string answer;
    std::string error;
    bool started = false;
    bool finished = false;
};

class HttpClient : public System {
public:
    Task<std::string> Send(HttpRequest request) {
        Transfer& transfer = transfers.emplace_back(std::move(request));
        if (standIn) {
            transfer.Complete(standIn(transfer.Request()));
        } else if (!lockstep) {
            transfer.Start(multi.get());
            Advance();
        }
        return transfer.GetTask();
    }

    void BeginFrame() override {
        // In lockstep each transfer finishes before the next one starts, so requests reach the
        // servers in the order they were made. Outside it, this also starts requests left over
        // from lockstep.
        for (Transfer& transfer : transfers) {
            transfer.Start(multi.get());
            Advance();
            while (lockstep && !transfer.IsFinished()) {
                // Sleeps until there is network activity, or for 100 milliseconds at the most, so
                // that waiting does not spin.
                curl_multi_poll(multi.get(), nullptr, 0, kPollMilliseconds, nullptr);
                Advance();
            }
        }
        // Erasing from or adding to a list leaves its other iterators valid.
        for (auto transfer = transfers.begin(); transfer != transfers.end();)
            transfer = transfer->Deliver(latency) ? transfers.erase(transfer) : std::next(transfer);
    }

    int InFlight() const { return int(transfers.size()); }

    bool lockstep = false;
    float latency = 0;
    std::function<HttpAnswer(const HttpRequest&)> standIn;

private:
    void Advance() {
        int count = 0;
        curl_multi_perform(multi.get(), &count);
        // Completing a transfer removes its handle, which invalidates the message, so the result
        // is passed by value and the message is not touched afterwards.
        while (const CURLMsg* message = curl_multi_info_read(multi.get(), &count)) {
            Transfer* transfer = nullptr;
            curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
            transfer->Complete(multi.get(), message->data.result);
        }
    }

    Owned<CURLM, curl_multi_cleanup> multi{curl_multi_init()};
    // A list, because its elements never change address, and curl holds pointers to them.
    std::list<Transfer> transfers;
};

} // namespace

Task<std::string> Http::Send(HttpRequest request) {
    return Engine::Get<HttpClient>().Send(std::move(request));
}

Task<std::shared_ptr<Texture>> Http::DownloadTexture(std::string url) {
    const std::optional<Bitmap> picture = Bitmap::Decode(co_await Send({.url = std::move(url)}));
    if (!picture)
        throw HttpError("The answer is not a picture");
    co_return std::make_shared<Texture>(*picture);
}

int Http::InFlight() {
    return Engine::Get<HttpClient>().InFlight();
}

void Http::SetLockstep(bool lockstep) {
    Engine::Get<HttpClient>().lockstep = lockstep;
}

void Http::SetLatency(float seconds) {
    Engine::Get<HttpClient>().latency = seconds;
}

void Http::SetStandIn(std::function<HttpAnswer(const HttpRequest&)> standIn) {
    Engine::Get<HttpClient>().standIn = std::move(standIn);
}

} // namespace kv
