#pragma once

#include "engine/display/texture.h"
#include "engine/render/picture.h"

#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>

namespace engine {

/// The decoding of one picture, done once by whichever thread gets to it first.
class Decoding {
public:
    struct Result {
        /// Premultiplied; nothing when the file is damaged.
        std::optional<Bitmap> pixels{};
        bool isOpaque = false;
    };

    explicit Decoding(std::shared_ptr<const Picture> picture) : _picture(std::move(picture)) {}

    /// Does the work, or waits for the thread that is doing it.
    const Result& finish();

private:
    std::shared_ptr<const Picture> _picture;
    std::once_flag _once;
    Result _result;
};

/// Threads that decode pictures ahead of their being drawn. A decoding that has been let go of by
/// the time its turn comes is passed over.
class DecoderPool {
public:
    enum class Urgency { Soon, Now };

    DecoderPool();

    void add(const std::shared_ptr<Decoding>& decoding, Urgency urgency);

private:
    void work(const std::stop_token& stop);

    std::mutex _mutex;
    std::condition_variable_any _hasWork;
    std::deque<std::weak_ptr<Decoding>> _queue;
    std::vector<std::jthread> _threads;
};

} // namespace engine
