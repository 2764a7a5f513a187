/*
 * Worker threads take weakly held decodings from a queue guarded by one mutex, and call_once in
 * each decoding settles whether a worker or a direct caller does the work.
 */
#include "engine/render/decoder_pool.h"

#include "engine/render/image_codec.h"

#include <SDL.h>

#include <algorithm>

namespace engine {

const Decoding::Result& Decoding::finish() {
    std::call_once(_once, [this] {
        _result.pixels = decodeImage(_picture->file);
        _result.isOpaque = _result.pixels && premultiply(*_result.pixels);
    });
    return _result;
}

DecoderPool::DecoderPool() {
    // hardware_concurrency() may give 0, which the clamp turns into 1; 4 gives 2, and 8 gives 3.
    const unsigned count = std::clamp(std::thread::hardware_concurrency() / 2, 1U, 3U);
    for (unsigned i = 0; i < count; ++i) {
        _threads.emplace_back([this](const std::stop_token& stop) {
            work(stop);
            SDL_TLSCleanup(); // SDL keeps the last error of each thread, and frees only its own
                              // threads'.
        });
    }
}

void DecoderPool::add(const std::shared_ptr<Decoding>& decoding, Urgency urgency) {
    const std::lock_guard lock(_mutex);
    _queue.insert(urgency == Urgency::Now ? _queue.begin() : _queue.end(), decoding);
    _hasWork.notify_one();
}

void DecoderPool::work(const std::stop_token& stop) {
    while (true) {
        std::unique_lock lock(_mutex);
        _hasWork.wait(lock, stop, [this] { return !_queue.empty(); });
        // A stop also ends the wait, perhaps with the queue empty, so this check must come before
        // front().
        if (stop.stop_requested()) return;
        const auto decoding = _queue.front().lock();
        _queue.pop_front();
        // Decoding under the lock would hold up add() and the other workers.
        lock.unlock();
        if (decoding) decoding->finish();
    }
}

} // namespace engine
