/*
 * Steps an image through a list of timed frames. advanceTime() adds the elapsed seconds to the
 * time spent in the current frame, moves on over as many frames as that time fills, and then swaps
 * the texture and reports completion. The play controls change only the playing flag and the
 * position that it works from. make() guarantees a first texture and no method here removes
 * frames, so the current index has a frame to point at.
 */
#include "platform/display/MovieClip.hpp"

#include "platform/display/DisplayEvents.hpp"

#include <algorithm>

namespace platform {

std::shared_ptr<MovieClip> MovieClip::make(const std::vector<std::shared_ptr<Texture>>& textures, float fps) {
    // The constructor hands the first texture to Image, so that one must exist; null textures
    // further on are skipped by addFrame().
    if (textures.empty() || !textures.front()) return nullptr;
    return std::shared_ptr<MovieClip>(new MovieClip(textures, fps));
}

MovieClip::MovieClip(const std::vector<std::shared_ptr<Texture>>& textures, float fps)
    : Image(textures.front()), _fps(fps > 0 ? fps : DEFAULT_FPS) {
    for (const auto& t : textures) addFrame(t);
}

void MovieClip::addFrame(std::shared_ptr<Texture> texture, double duration) {
    if (!texture) return;
    _frames.push_back({std::move(texture), duration > 0 ? duration : 1.0 / _fps});
    wake();
}

void MovieClip::prefetchPictures() const {
    Image::prefetchPictures();
    if (!_playing) return;
    for (const Frame& f : _frames) f.texture->prefetch();
}

void MovieClip::setFps(float fps) {
    if (fps <= 0) return;
    // Scales each duration instead of resetting it, so frames with a time of their own keep their
    // proportion. Going from 12 to 24 fps halves them all, and halving the time in the frame keeps
    // the same fraction of it elapsed.
    const double ratio = double(_fps) / fps;
    for (auto& f : _frames) f.duration *= ratio;
    _timeInFrame *= ratio;
    _fps = fps;
}

double MovieClip::frameDuration(int frame) const {
    return frame >= 0 && frame < numFrames() ? _frames[size_t(frame)].duration : 0.0;
}

void MovieClip::setFrameDuration(int frame, double seconds) {
    if (frame >= 0 && frame < numFrames() && seconds > 0) _frames[size_t(frame)].duration = seconds;
}

double MovieClip::totalTime() const {
    double t = 0;
    for (const auto& f : _frames) t += f.duration;
    return t;
}

void MovieClip::showFrame() {
    setTexture(_frames[size_t(_current)].texture);
}

void MovieClip::setCurrentFrame(int frame) {
    _current = std::clamp(frame, 0, numFrames() - 1);
    _timeInFrame = 0;
    showFrame();
}

// Being on the last frame is not enough: its duration must have run out too.
bool MovieClip::isComplete() const { return !_loop && _current == numFrames() - 1 && _timeInFrame >= frameDuration(_current); }

void MovieClip::play() {
    // Playing a finished clip starts it again.
    if (isComplete()) setCurrentFrame(0);
    _playing = true;
    wake();
}
// Keeps the frame and the time within it, so play() goes on from the same point.
void MovieClip::pause() { _playing = false; }
void MovieClip::stop() {
    _playing = false;
    setCurrentFrame(0);
}
void MovieClip::gotoAndStop(int frame) {
    setCurrentFrame(frame);
    _playing = false;
}
void MovieClip::gotoAndPlay(int frame) {
    setCurrentFrame(frame);
    _playing = true;
    wake();
}

void MovieClip::advanceTime(double seconds) {
    if (isIdle() || seconds <= 0) return;
    const int last = numFrames() - 1;
    const int before = _current;
    bool completed = false;
    _timeInFrame += seconds;
    // Small tolerance so that n frames of 1/fps advanced in 1/fps steps land exactly on frame n.
    constexpr double EPS = 1e-9;
    // One long step can pass several frames: with three frames of 0.1 s, 0.25 s from the start
    // ends in frame 2 with 0.05 s elapsed.
    while (_timeInFrame + EPS >= frameDuration(_current)) {
        if (_current == last) {
            if (_loop) {
                _timeInFrame -= frameDuration(_current);
                _current = 0;
                completed = true;
            } else {
                // Set to the full duration, dropping any excess, so that isComplete() holds even
                // when the tolerance ended the frame slightly early.
                _timeInFrame = frameDuration(_current);
                _playing = false;
                completed = true;
                break;
            }
        } else {
            _timeInFrame -= frameDuration(_current);
            ++_current;
        }
        // A frame without length would meet the loop condition forever.
        if (frameDuration(_current) <= 0) break;
    }
    // The tolerance can leave a tiny negative rest after the subtraction.
    if (_timeInFrame < 0) _timeInFrame = 0;
    if (_current != before) showFrame();
    // Sent last, when frame and playing flag are settled, so a listener may restart the clip;
    // several wraps in one call send one event.
    if (completed) {
        auto self = shared_from_this(); // a "complete" listener may drop the last outside reference
        dispatchEventWith(DisplayEvents::COMPLETE);
    }
}

} // namespace platform
