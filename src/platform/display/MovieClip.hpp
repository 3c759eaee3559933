#pragma once

#include "platform/core/IAnimatable.hpp"
#include "platform/display/Image.hpp"

#include <memory>
#include <vector>

namespace platform {

// A frame clip: an image that steps through a texture sequence at a frame rate. It moves only
// when advanced, usually by the animation clock (Juggler::main().add(clip)).
//
// Frames are numbered from 0. A clip that is not looping stops on its last frame and sends
// "complete" once; a looping one sends "complete" each time it wraps around.
class MovieClip final : public Image, public IAnimatable {
public:
    static constexpr float DEFAULT_FPS = 12.0f;

    // nullptr when the sequence is empty.
    static std::shared_ptr<MovieClip> make(const std::vector<std::shared_ptr<Texture>>& textures,
                                           float fps = DEFAULT_FPS);

    int numFrames() const { return int(_frames.size()); }
    int totalFrames() const { return numFrames(); }
    int currentFrame() const { return _current; }
    // Clamped to the sequence; the time inside the frame starts again.
    void setCurrentFrame(int frame);
    float fps() const { return _fps; }
    void setFps(float fps);
    bool loop() const { return _loop; }
    void setLoop(bool v) { _loop = v; }
    bool playing() const { return _playing; }
    // Whether a non-looping clip has reached its end.
    bool isComplete() const;

    void play();
    void pause();
    // Stops and rewinds to frame 0.
    void stop();
    void gotoAndStop(int frame);
    void gotoAndPlay(int frame);

    void addFrame(std::shared_ptr<Texture> texture, double duration = -1);
    double frameDuration(int frame) const;
    void setFrameDuration(int frame, double seconds);
    double totalTime() const;

    void advanceTime(double seconds) override;
    bool isIdle() const override { return !_playing || _frames.empty(); }
    // A playing clip asks for the pictures of all its frames, which it shows in a moment.
    void prefetchPictures() const override;

private:
    MovieClip(const std::vector<std::shared_ptr<Texture>>& textures, float fps);
    void showFrame();

    struct Frame {
        std::shared_ptr<Texture> texture;
        double duration;
    };
    std::vector<Frame> _frames;
    float _fps;
    bool _loop = true;
    bool _playing = true;
    int _current = 0;
    double _timeInFrame = 0;
};

} // namespace platform
