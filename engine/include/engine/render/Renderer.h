#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Mat4.h"
#include "engine/core/Rect.h"
#include "engine/core/RefPtr.h"
#include "engine/render/CustomCommand.h"
#include "engine/render/QuadCommand.h"
#include "engine/render/TrianglesCommand.h"

namespace engine {

class FrameBuffer;
class GLProgram;
class GLProgramState;
class GLView;

/// Collects the frame's drawing as commands and issues it to GL in few draw calls.
///
/// Nodes add commands while they are visited; `flush` (or `render` at the end of a frame) sorts them by
/// global z, queue order among equals (a stable sort), merges quad and triangle commands that share
/// texture, program state contents, blend and projection into one draw call, uploads one vertex buffer
/// (and indices for triangles; quads use a pattern uploaded once) and draws. Each draw command keeps the
/// projection that was current when it was added.
///
/// Besides neighbours, a command joins an earlier draw call of its material when it shares no pixel with
/// any command queued in between, so the picture is the one the sorted order gives. That is known only for
/// programs with a standard vertex stage under a projection that keeps w at 1; other commands, and custom
/// commands, are never drawn out of order nor passed.
///
/// The GL state helpers (depth test, scissor) act at once: to place one between queued draws, call it from
/// a CustomCommand. One renderer per GL context; it must be used on that context's thread.
class Renderer {
public:
    /// Most vertices one draw call addresses (16-bit indices).
    static constexpr std::size_t kMaxVerticesPerDraw = 65536;

    explicit Renderer(GLView* view = nullptr);
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    /// The view whose design resolution gives the default projection and the scissor conversion. Not owned.
    void setGLView(GLView* view) { view_ = view; }
    GLView* getGLView() const { return view_; }
    /// The 2D projection over `width` x `height` points: origin bottom-left, z from -1024 to 1024.
    static Mat4 orthographicProjection(float width, float height);

    // ---- queue ----
    /// Copies the command's vertices; an empty command is ignored. A triangles command with more than
    /// kMaxVerticesPerDraw vertices or an index out of range is dropped (logged once per renderer).
    void addCommand(const QuadCommand& command);
    void addCommand(const TrianglesCommand& command);
    void addCommand(CustomCommand command);
    std::size_t getQueuedCommandCount() const;
    /// Draws everything queued into the current render target and empties the queue. Callable at any time,
    /// also from a custom command (it then draws what was queued since the outer flush began).
    void flush();
    /// Flushes and closes the frame: the counters then report this frame.
    void render();
    /// Clears the current target now (colour, depth and stencil; only inside the scissor box when one is on).
    void clear(const Color4F& color = Color4F(0, 0, 0, 1), float depth = 1.0f, int stencil = 0);

    // ---- projection stack (read when commands are added) ----
    /// The bottom entry follows the GL view's design size until replaced with `loadProjection`.
    void pushProjection(const Mat4& projection);
    /// Pops one pushed projection; the bottom entry stays.
    void popProjection();
    void loadProjection(const Mat4& projection);
    Mat4 getProjection() const;

    // ---- model-view stack, for nodes that compute world vertices themselves ----
    void pushMatrix();
    void popMatrix();
    void loadMatrix(const Mat4& matrix);
    void multiplyMatrix(const Mat4& matrix);
    const Mat4& getMatrix() const { return matrixStack_.back(); }

    // ---- GL state, applied at once ----
    void setDepthTest(bool enabled);
    bool isDepthTestEnabled() const { return depthTest_; }
    /// Enables the scissor box in points: design points on the screen (scaled and offset as the GL view
    /// maps them), pixels inside a render target.
    void setScissorInPoints(float x, float y, float width, float height);
    void disableScissor();
    bool isScissorEnabled() const { return scissor_.enabled; }
    /// The box last set, in points.
    Rect getScissorRect() const { return scissor_.rect; }
    /// Saves the scissor state and narrows it to `rectInPoints` (intersected with the current box when one
    /// is on); `popScissor` restores the saved state.
    void pushScissor(const Rect& rectInPoints);
    void popScissor();

    // ---- render targets ----
    /// Flushes what is queued to the current target, then binds `fbo` (`width` x `height` pixels) with
    /// `projection` pushed: what is queued until `popRenderTarget` draws into it. Scissoring is off inside.
    void pushRenderTarget(unsigned int fbo, int width, int height, const Mat4& projection);
    /// As above, with the orthographic projection over the target's pixels.
    void pushRenderTarget(FrameBuffer* target);
    /// Flushes into the current target and returns to the previous one (framebuffer, viewport, scissor).
    void popRenderTarget();
    std::size_t getRenderTargetDepth() const { return targets_.size(); }

    // ---- counters of the last frame closed by `render` ----
    std::size_t getDrawnBatches() const { return lastBatches_; }
    std::size_t getDrawnVertices() const { return lastVertices_; }
    /// How many distinct textures the frame's draw calls used.
    std::size_t getDrawnTextures() const { return lastTextures_; }
    /// Seconds of the frame spent inside the GL calls the renderer made (clears, uploads, state changes and
    /// draws), measured only while timing is on; the rest of a frame is the engine's own work.
    double getDriverSeconds() const { return lastDriverSeconds_; }
    void setTimingEnabled(bool enabled) { timing_ = enabled; }
    bool isTimingEnabled() const { return timing_; }

    /// One draw call on the screen (not inside a render target), as `observe` is shown it: the vertices
    /// the indices count from, and the indices (null for the shared quad pattern: each four vertices from
    /// `vertices` make two triangles, tl-bl-tr and br-tr-bl).
    struct DrawRecord {
        unsigned int texture;
        const Mat4* projection;
        const Vertex* vertices;
        uint32_t vertexCount;
        const uint16_t* indices;
        uint32_t indexCount;
    };
    /// Shows every draw call made on the screen to `observe` just before it is made, for tools that replay
    /// a frame elsewhere; an empty function stops it.
    void setDrawObserver(std::function<void(const DrawRecord&)> observe) { observer_ = std::move(observe); }

private:
    struct Queue;
    struct ScissorState {
        bool enabled = false;
        Rect rect;
    };
    struct TargetState {
        int previousFbo = 0;
        int previousViewport[4] = {0, 0, 0, 0};
        ScissorState scissor;
        std::vector<ScissorState> scissorStack;
    };

    std::size_t projectionIndex();
    std::size_t newProjectionIndex();
    std::size_t findProjection(const Mat4& projection);
    GLProgramState* resolveState(GLProgramState* state);
    GLProgram* untintedProgram();
    void holdState(GLProgramState* state);
    void holdNewState(GLProgramState* state);
    void execute(Queue& queue);
    void sortEntries(Queue& queue);
    void buildBatches(Queue& queue);
    void groupDraws(Queue& queue);
    void upload(const Queue& queue);
    template <typename Batch>
    void observeBatch(const Queue& queue, const Batch& batch);
    void applyScissor() const;

    GLView* view_ = nullptr;
    std::unique_ptr<Queue> queue_;
    std::vector<std::unique_ptr<Queue>> spareQueues_;
    std::vector<Mat4> projectionStack_;
    uint64_t projectionSerial_ = 1;  // counts changes of the stack; queues remember it with their entry
    bool baseFollowsView_ = true;
    std::vector<Mat4> matrixStack_;
    RefPtr<GLProgramState> defaultState_;
    RefPtr<GLProgram> untintedProgram_;  // draws untinted batches; null (and never retried) if it fails
    bool untintedFailed_ = false;

    unsigned int vertexBuffer_ = 0;
    unsigned int indexBuffer_ = 0;
    unsigned int quadIndexBuffer_ = 0;  // the quad pattern over a whole segment, uploaded once
    unsigned int uploadSerial_ = 0;
    bool rejectLogged_ = false;

    bool depthTest_ = false;
    ScissorState scissor_;
    std::vector<ScissorState> scissorStack_;
    std::vector<TargetState> targets_;

    std::size_t batches_ = 0;
    std::size_t vertices_ = 0;
    std::size_t lastBatches_ = 0;
    std::size_t lastVertices_ = 0;
    std::vector<unsigned int> frameTextures_;  // of the frame's draw calls, in the order they changed
    std::size_t lastTextures_ = 0;
    bool timing_ = false;
    double driverSeconds_ = 0.0;
    double lastDriverSeconds_ = 0.0;
    std::function<void(const DrawRecord&)> observer_;
};

} // namespace engine
