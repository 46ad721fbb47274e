#include "engine/render/Renderer.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstddef>
#include <cstring>

#include "engine/core/Log.h"
#include "engine/render/FrameBuffer.h"
#include "engine/render/GL.h"
#include "engine/render/GLProgram.h"
#include "engine/render/GLProgramCache.h"
#include "engine/render/GLProgramState.h"
#include "engine/render/GLView.h"
#include "engine/render/Shaders.h"
#include "DrawScheduler.h"

namespace engine {

static_assert(sizeof(Quad) == 4 * sizeof(Vertex), "quads are copied as four vertices");

namespace {

using detail::ClipBox;
using detail::DrawScheduler;

// A growable array of trivially copyable items that keeps its storage between frames and appends with
// memcpy (std::vector's range insert costs more than the copy for the few vertices of a sprite).
template <typename T>
class PodArray {
public:
    T* append(std::size_t count) {
        if (size_ + count > capacity_) grow(size_ + count);
        T* at = items_.get() + size_;
        size_ += count;
        return at;
    }
    void append(const T* items, std::size_t count) {
        if (count > 0) std::memcpy(append(count), items, count * sizeof(T));
    }
    void push_back(const T& item) { *append(1) = item; }
    void clear() { size_ = 0; }
    std::size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    T* data() { return items_.get(); }
    const T* data() const { return items_.get(); }
    const T& operator[](std::size_t i) const { return items_[i]; }

private:
    void grow(std::size_t needed) {
        std::size_t capacity = std::max(needed, capacity_ * 2 + 64);
        auto larger = std::make_unique<T[]>(capacity);
        if (size_ > 0) std::memcpy(larger.get(), items_.get(), size_ * sizeof(T));
        items_ = std::move(larger);
        capacity_ = capacity;
    }

    std::unique_ptr<T[]> items_;
    std::size_t size_ = 0;
    std::size_t capacity_ = 0;
};

// The indices of quad k of a segment: its corners are vertices 4k..4k+3 (tl, bl, tr, br).
void quadIndices(uint16_t* out, uint32_t firstVertex, uint32_t quads) {
    for (uint32_t i = 0; i < quads; ++i, out += 6) {
        auto v = static_cast<uint16_t>(firstVertex + i * 4);
        out[0] = v;
        out[1] = static_cast<uint16_t>(v + 1);
        out[2] = static_cast<uint16_t>(v + 2);
        out[3] = static_cast<uint16_t>(v + 3);
        out[4] = static_cast<uint16_t>(v + 2);
        out[5] = static_cast<uint16_t>(v + 1);
    }
}

// Adds the time from its making to its end to `total`, when `on`.
class DriverTimer {
public:
    DriverTimer(bool on, double& total) : total_(on ? &total : nullptr) {
        if (total_) start_ = std::chrono::steady_clock::now();
    }
    ~DriverTimer() {
        if (total_) *total_ += std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
    }
    DriverTimer(const DriverTimer&) = delete;
    DriverTimer& operator=(const DriverTimer&) = delete;

private:
    double* total_;
    std::chrono::steady_clock::time_point start_;
};

} // namespace

struct Renderer::Queue {
    struct Draw {
        unsigned int texture;
        GLProgramState* state;  // held by `heldStates`
        BlendFunc blend;
        uint32_t projection;
        uint32_t firstVertex;
        uint32_t vertexCount;
        uint32_t firstIndex;  // into `indices`; quads have none stored
        uint32_t indexCount;
        bool quads;
        bool untinted;  // a plain texel-times-colour state and every vertex colour opaque white
        uint32_t next;  // the next draw of its group, kNoDraw at the end
    };
    struct Custom {
        std::function<void()> func;
        uint32_t projection;
    };
    struct Entry {
        float z;
        uint32_t index;
        bool custom;
    };
    // What execution walks: a merged draw call, or a custom command.
    struct Batch {
        bool custom;
        uint32_t index;  // custom commands: into `customs`
        unsigned int texture;
        GLProgramState* state;
        BlendFunc blend;
        uint32_t projection;
        uint32_t segmentBase;  // first vertex the 16-bit indices count from
        uint32_t firstVertex;
        uint32_t firstIndex;   // into `stageIndices`, unless quadsOnly
        uint32_t indexCount;
        uint32_t vertexCount;
        bool quadsOnly;        // indexed by the shared quad pattern, from (firstVertex - segmentBase) / 4
        bool untinted;         // every draw untinted
    };

    std::vector<Entry> entries;
    std::vector<Draw> draws;
    std::vector<Custom> customs;
    PodArray<Vertex> vertices;
    PodArray<uint16_t> indices;
    std::vector<Mat4> projections;
    // Draws point at their program state; the queue holds one reference per change of state.
    std::vector<RefPtr<GLProgramState>> heldStates;
    GLProgramState* lastHeld = nullptr;
    bool lastHeldPlain = false;  // its program is texel times colour and it stores no uniform
    // The projection entry of the last command and the renderer's projection serial it was found under.
    uint64_t projectionSerial = 0;
    uint32_t projectionEntry = 0;

    // Draws of one material that go out as one draw call (split only at the index limit), or a custom
    // command. Groups run in order; a group's draws run in queue order.
    struct Group {
        bool custom;
        uint32_t first;  // custom commands: into `customs`; draws: into `draws`
        uint32_t last;
    };
    using Box = ClipBox;

    std::vector<Entry> sortScratch;
    PodArray<Vertex> stageVertices;  // the vertices in draw order, when that is not queue order
    PodArray<uint16_t> stageIndices;
    const Vertex* uploadVertices = nullptr;  // `vertices` or `stageVertices`
    std::size_t uploadVertexCount = 0;
    std::vector<Batch> batches;
    std::vector<Group> groups;
    std::vector<Box> boxes;      // per draw, where `placed` says it is known
    std::vector<uint8_t> placed;  // per draw
    std::vector<uint32_t> materials;      // per draw: equal for draws of one material
    std::vector<uint32_t> materialDraws;  // per material: its first draw
    // A run of placed draws between the queue's fixed points (custom commands, draws that may land
    // anywhere), in sorted order, as the scheduler takes them.
    std::vector<uint32_t> run;
    std::vector<Box> runBoxes;
    std::vector<uint32_t> runMaterials;
    std::vector<uint32_t> runOrder;
    detail::DrawScheduler scheduler;
    // The last state and projection `measure` looked at, and whether draws under them can be placed.
    GLProgramState* placedState = nullptr;
    uint32_t placedProjection = 0;
    bool placeable = false;

    static constexpr uint32_t kNoDraw = UINT32_MAX;

    bool sameMaterial(const Draw& a, const Draw& b) const {
        if (a.texture != b.texture || a.blend != b.blend || a.projection != b.projection) return false;
        return a.state == b.state || a.state->hasSameContents(*b.state);
    }
    /// The draw's box on the target, or false when the draw may land anywhere.
    bool measure(const Draw& draw, Box& out);
    void findMaterials();
    /// Adds the draw at the end of the group order: to the last group when that is of its material.
    void appendDraw(uint32_t d);
    void scheduleRun();

    void clear() {
        entries.clear();
        draws.clear();
        customs.clear();
        vertices.clear();
        indices.clear();
        projections.clear();
        heldStates.clear();
        lastHeld = nullptr;
        lastHeldPlain = false;
        projectionSerial = 0;
        stageVertices.clear();
        stageIndices.clear();
        batches.clear();
        groups.clear();
        placedState = nullptr;
    }
};

bool Renderer::Queue::measure(const Draw& draw, Box& out) {
    // Only a program with a standard vertex stage, under a projection that keeps w at 1 and lets z move
    // nothing on screen, keeps the draw inside its corners' box mapped to the target; anything else
    // (perspective, tilts, vertex stages of its own) may land anywhere. Neighbouring draws mostly share
    // state and projection, so the answer is kept for the last pair.
    if (draw.state != placedState || draw.projection != placedProjection) {
        const float* m = projections[draw.projection].m;
        placedState = draw.state;
        placedProjection = draw.projection;
        placeable = m[3] == 0.0f && m[7] == 0.0f && m[11] == 0.0f && m[15] == 1.0f && m[8] == 0.0f &&
                    m[9] == 0.0f && draw.state->keepsVertexPositions();
    }
    if (!placeable) return false;
    const float* m = projections[draw.projection].m;
    const Vertex* v = vertices.data() + draw.firstVertex;
    float x0 = v->x, y0 = v->y, x1 = v->x, y1 = v->y;
    float sum = 0.0f;  // finite unless a coordinate is NaN or infinite
    for (uint32_t i = 0; i < draw.vertexCount; ++i) {
        x0 = std::min(x0, v[i].x);
        x1 = std::max(x1, v[i].x);
        y0 = std::min(y0, v[i].y);
        y1 = std::max(y1, v[i].y);
        sum += v[i].x + v[i].y;
    }
    float cx = (x0 + x1) * 0.5f, cy = (y0 + y1) * 0.5f;
    float hx = (x1 - x0) * 0.5f, hy = (y1 - y0) * 0.5f;
    float ox = m[0] * cx + m[4] * cy + m[12], oy = m[1] * cx + m[5] * cy + m[13];
    float ex = std::fabs(m[0]) * hx + std::fabs(m[4]) * hy;
    float ey = std::fabs(m[1]) * hx + std::fabs(m[5]) * hy;
    out = {ox - ex, oy - ey, ox + ex, oy + ey};
    return std::isfinite(sum) && std::isfinite(ox + oy + ex + ey);
}

void Renderer::Queue::findMaterials() {
    // Frames have few materials and neighbours mostly share one: look at the last one first, then at the
    // latest few. A material missed among many only costs a merge, never a pixel.
    constexpr std::size_t kMaterialsLookedAt = 32;
    materials.resize(draws.size());
    materialDraws.clear();
    uint32_t last = 0;
    for (std::size_t d = 0; d < draws.size(); ++d) {
        const Draw& draw = draws[d];
        uint32_t found = DrawScheduler::kNoMaterial;
        if (!materialDraws.empty() && sameMaterial(draws[materialDraws[last]], draw)) {
            found = last;
        } else {
            const std::size_t count = materialDraws.size();
            const std::size_t stop = count > kMaterialsLookedAt ? count - kMaterialsLookedAt : 0;
            for (std::size_t m = count; m-- > stop;) {
                if (sameMaterial(draws[materialDraws[m]], draw)) {
                    found = static_cast<uint32_t>(m);
                    break;
                }
            }
        }
        if (found == DrawScheduler::kNoMaterial) {
            found = static_cast<uint32_t>(materialDraws.size());
            materialDraws.push_back(static_cast<uint32_t>(d));
        }
        materials[d] = found;
        last = found;
    }
}

void Renderer::Queue::appendDraw(uint32_t d) {
    if (!groups.empty() && !groups.back().custom && materials[groups.back().first] == materials[d]) {
        draws[groups.back().last].next = d;
        groups.back().last = d;
    } else {
        groups.push_back({false, d, d});
    }
}

void Renderer::Queue::scheduleRun() {
    if (run.size() == 1) appendDraw(run[0]);
    if (run.size() <= 1) {
        run.clear();
        return;
    }
    runBoxes.clear();
    runMaterials.clear();
    for (uint32_t d : run) {
        runBoxes.push_back(boxes[d]);
        runMaterials.push_back(materials[d]);
    }
    // Going on with the material of the group before the run saves a draw call when the run has some.
    uint32_t preferred = !groups.empty() && !groups.back().custom ? materials[groups.back().first]
                                                                  : DrawScheduler::kNoMaterial;
    scheduler.schedule(runBoxes.data(), runMaterials.data(), static_cast<uint32_t>(run.size()),
                       static_cast<uint32_t>(materialDraws.size()), preferred, runOrder);
    for (uint32_t i : runOrder) appendDraw(run[i]);
    run.clear();
}

Renderer::Renderer(GLView* view)
    : view_(view), queue_(std::make_unique<Queue>()), projectionStack_(1), matrixStack_(1) {}

Renderer::~Renderer() {
    if (vertexBuffer_) glDeleteBuffers(1, &vertexBuffer_);
    if (indexBuffer_) glDeleteBuffers(1, &indexBuffer_);
    if (quadIndexBuffer_) glDeleteBuffers(1, &quadIndexBuffer_);
}

Mat4 Renderer::orthographicProjection(float width, float height) {
    return Mat4::orthographic(0.0f, width, 0.0f, height, -1024.0f, 1024.0f);
}

// ---- queue ----

inline std::size_t Renderer::projectionIndex() {
    // The projection only changes through the stack, except the bottom entry that follows the view.
    const Queue& q = *queue_;
    if (q.projectionSerial == projectionSerial_) return q.projectionEntry;
    return newProjectionIndex();
}

std::size_t Renderer::newProjectionIndex() {
    Queue& q = *queue_;
    bool followsView = projectionStack_.size() == 1 && baseFollowsView_;
    std::size_t entry = findProjection(getProjection());
    q.projectionSerial = followsView ? 0 : projectionSerial_;
    q.projectionEntry = static_cast<uint32_t>(entry);
    return entry;
}

std::size_t Renderer::findProjection(const Mat4& current) {
    std::vector<Mat4>& projections = queue_->projections;
    // Draws under a projection that comes back (after a push and pop) may still share a draw call.
    for (std::size_t i = projections.size(); i-- > 0;) {
        if (projections[i] == current) return i;
    }
    projections.push_back(current);
    return projections.size() - 1;
}

GLProgram* Renderer::untintedProgram() {
    if (!untintedProgram_ && !untintedFailed_) {
        untintedProgram_ = GLProgram::createWithByteArrays(Shaders::kPositionTextureVert,
                                                           Shaders::kPositionTextureFrag, "untinted sprites");
        untintedFailed_ = !untintedProgram_;
    }
    return untintedProgram_.get();
}

GLProgramState* Renderer::resolveState(GLProgramState* state) {
    if (state) return state;
    if (!defaultState_) {
        defaultState_ = GLProgramState::getOrCreateWithGLProgramName(kShader_PositionTextureColor);
    }
    return defaultState_.get();
}

inline void Renderer::holdState(GLProgramState* state) {
    if (state != queue_->lastHeld) holdNewState(state);
}

void Renderer::holdNewState(GLProgramState* state) {
    Queue& q = *queue_;
    q.heldStates.emplace_back(state);
    q.lastHeld = state;
    q.lastHeldPlain = state->getGLProgram()->isTexelTimesColor() && state->getUniformCount() == 0;
}

namespace {

// True when every vertex colour is opaque white: texel times colour is then the texel itself.
bool allWhite(const Vertex* vertices, std::size_t count) {
    static_assert(sizeof(Color4B) == sizeof(uint32_t), "a colour is read as one word");
    uint32_t all = UINT32_MAX;
    for (std::size_t i = 0; i < count; ++i) {
        uint32_t word;
        std::memcpy(&word, &vertices[i].color, sizeof(word));
        all &= word;
    }
    return all == UINT32_MAX;
}

} // namespace

void Renderer::addCommand(const QuadCommand& command) {
    if (!command.quads || command.quadCount == 0) return;
    GLProgramState* state = resolveState(command.programState);
    if (!state) return;
    Queue& q = *queue_;
    holdState(state);
    auto first = static_cast<uint32_t>(q.vertices.size());
    const auto* corners = reinterpret_cast<const Vertex*>(command.quads);
    if (command.quadCount == 1) {
        std::memcpy(static_cast<void*>(q.vertices.append(4)), corners, sizeof(Quad));  // a sprite: known size
    } else {
        q.vertices.append(corners, command.quadCount * 4);
    }
    bool untinted = q.lastHeldPlain && allWhite(corners, command.quadCount * 4);
    q.entries.push_back({command.globalZ, static_cast<uint32_t>(q.draws.size()), false});
    q.draws.push_back({command.textureId, state, command.blend, static_cast<uint32_t>(projectionIndex()), first,
                       static_cast<uint32_t>(command.quadCount * 4), 0, 0, true, untinted, Queue::kNoDraw});
}

void Renderer::addCommand(const TrianglesCommand& command) {
    if (!command.vertices || command.vertexCount == 0 || !command.indices || command.indexCount == 0) return;
    bool fits = command.vertexCount <= kMaxVerticesPerDraw;
    for (std::size_t i = 0; fits && i < command.indexCount; ++i) fits = command.indices[i] < command.vertexCount;
    if (!fits) {
        if (!rejectLogged_) {
            ENGINE_LOG_WARN("renderer", "triangles dropped: %zu vertices, indices must stay below the count and "
                            "the count within %zu", command.vertexCount, kMaxVerticesPerDraw);
            rejectLogged_ = true;
        }
        return;
    }
    GLProgramState* state = resolveState(command.programState);
    if (!state) return;
    Queue& q = *queue_;
    holdState(state);
    auto firstVertex = static_cast<uint32_t>(q.vertices.size());
    auto firstIndex = static_cast<uint32_t>(q.indices.size());
    q.vertices.append(command.vertices, command.vertexCount);
    q.indices.append(command.indices, command.indexCount);
    bool untinted = q.lastHeldPlain && allWhite(command.vertices, command.vertexCount);
    q.entries.push_back({command.globalZ, static_cast<uint32_t>(q.draws.size()), false});
    q.draws.push_back({command.textureId, state, command.blend, static_cast<uint32_t>(projectionIndex()),
                       firstVertex, static_cast<uint32_t>(command.vertexCount), firstIndex,
                       static_cast<uint32_t>(command.indexCount), false, untinted, Queue::kNoDraw});
}

void Renderer::addCommand(CustomCommand command) {
    if (!command.func) return;
    Queue& q = *queue_;
    q.entries.push_back({command.globalZ, static_cast<uint32_t>(q.customs.size()), true});
    q.customs.push_back({std::move(command.func), static_cast<uint32_t>(projectionIndex())});
}

std::size_t Renderer::getQueuedCommandCount() const { return queue_->entries.size(); }

void Renderer::flush() {
    if (queue_->entries.empty()) return;
    // The queue being drawn is set aside, so commands added meanwhile (by a custom command) go to a fresh one.
    std::unique_ptr<Queue> current = std::move(queue_);
    if (spareQueues_.empty()) {
        queue_ = std::make_unique<Queue>();
    } else {
        queue_ = std::move(spareQueues_.back());
        spareQueues_.pop_back();
    }
    execute(*current);
    current->clear();
    spareQueues_.push_back(std::move(current));
}

void Renderer::render() {
    flush();
    lastBatches_ = batches_;
    lastVertices_ = vertices_;
    batches_ = 0;
    vertices_ = 0;
    std::sort(frameTextures_.begin(), frameTextures_.end());
    lastTextures_ = static_cast<std::size_t>(
        std::unique(frameTextures_.begin(), frameTextures_.end()) - frameTextures_.begin());
    frameTextures_.clear();
    lastDriverSeconds_ = driverSeconds_;
    driverSeconds_ = 0.0;
}

void Renderer::clear(const Color4F& color, float depth, int stencil) {
    DriverTimer timer(timing_, driverSeconds_);
    glClearColor(color.r, color.g, color.b, color.a);
    glClearDepthf(depth);
    glClearStencil(stencil);
    glDepthMask(GL_TRUE);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    glDepthMask(depthTest_ ? GL_TRUE : GL_FALSE);
}

// ---- batching ----

void Renderer::sortEntries(Queue& q) {
    auto byZ = [](const Queue::Entry& a, const Queue::Entry& b) { return a.z < b.z; };
    if (std::is_sorted(q.entries.begin(), q.entries.end(), byZ)) return;
    // Frames use few distinct global z values: a counting sort by them is stable and linear. Anything else
    // (many values, a NaN) goes to the general stable sort.
    constexpr std::size_t kMaxKeys = 8;
    float keys[kMaxKeys];
    uint32_t counts[kMaxKeys] = {};
    std::size_t keyCount = 0, last = 0;
    for (const Queue::Entry& e : q.entries) {
        if (keyCount > 0 && keys[last] == e.z) {
            ++counts[last];
            continue;
        }
        std::size_t k = 0;
        while (k < keyCount && !(keys[k] == e.z)) ++k;
        if (k == keyCount) {
            if (keyCount == kMaxKeys || std::isnan(e.z)) {
                std::stable_sort(q.entries.begin(), q.entries.end(), byZ);
                return;
            }
            keys[keyCount++] = e.z;
        }
        ++counts[k];
        last = k;
    }
    // Each key's first slot: the counts of the smaller keys before it.
    uint32_t starts[kMaxKeys];
    for (std::size_t k = 0; k < keyCount; ++k) {
        starts[k] = 0;
        for (std::size_t other = 0; other < keyCount; ++other) {
            if (keys[other] < keys[k]) starts[k] += counts[other];
        }
    }
    q.sortScratch.resize(q.entries.size());
    last = 0;
    for (const Queue::Entry& e : q.entries) {
        if (!(keys[last] == e.z)) {
            last = 0;
            while (!(keys[last] == e.z)) ++last;
        }
        q.sortScratch[starts[last]++] = e;
    }
    q.entries.swap(q.sortScratch);
}

void Renderer::buildBatches(Queue& q) {
    using Batch = Queue::Batch;
    sortEntries(q);
    groupDraws(q);

    // Vertices go up in the order the groups draw them. While that is queue order the queue's own array is
    // uploaded; the first draw out of order starts a staged copy.
    const Vertex* source = q.vertices.data();
    uint32_t placed = 0;  // vertices in upload order so far
    bool inPlace = true;
    auto place = [&](uint32_t first, uint32_t count) {
        if (inPlace && first != placed) {
            inPlace = false;
            q.stageVertices.clear();
            q.stageVertices.append(source, placed);
        }
        if (!inPlace) q.stageVertices.append(source + first, count);
        placed += count;
    };
    uint32_t segmentBase = 0;
    bool open = false;  // whether q.batches.back() may still grow
    auto openBatch = [&](const Queue::Draw& draw, bool quads) -> Batch& {
        // The shared quad pattern addresses quads from the segment's start in steps of four vertices.
        if (quads && (placed - segmentBase) % 4 != 0) segmentBase = placed;
        q.batches.push_back({false, 0, draw.texture, draw.state, draw.blend, draw.projection, segmentBase,
                             placed, static_cast<uint32_t>(q.stageIndices.size()), 0, 0, quads, true});
        open = true;
        return q.batches.back();
    };

    for (const Queue::Group& group : q.groups) {
        open = false;
        if (group.custom) {
            q.batches.push_back({true, group.first, 0, nullptr, BlendFunc(), 0, 0, 0, 0, 0, 0, false, false});
            continue;
        }
        for (uint32_t d = group.first; d != Queue::kNoDraw; d = q.draws[d].next) {
            const Queue::Draw& draw = q.draws[d];
            if (draw.quads) {
                uint32_t done = 0, total = draw.vertexCount / 4;
                while (done < total) {
                    if (kMaxVerticesPerDraw - (placed - segmentBase) < 4) {
                        segmentBase = placed;
                        open = false;
                    }
                    Batch& batch = open ? q.batches.back() : openBatch(draw, true);
                    uint32_t used = placed - segmentBase;
                    auto room = static_cast<uint32_t>((kMaxVerticesPerDraw - used) / 4);
                    uint32_t n = std::min(room, total - done);
                    if (!batch.quadsOnly) quadIndices(q.stageIndices.append(n * 6), used, n);
                    batch.untinted = batch.untinted && draw.untinted;
                    place(draw.firstVertex + done * 4, n * 4);
                    batch.indexCount += n * 6;
                    batch.vertexCount += n * 4;
                    done += n;
                }
            } else {
                if (placed - segmentBase + draw.vertexCount > kMaxVerticesPerDraw) {
                    segmentBase = placed;
                    open = false;
                }
                Batch& batch = open ? q.batches.back() : openBatch(draw, false);
                if (batch.quadsOnly) {
                    // Triangles join quads of their material: the quads so far get indices of their own.
                    uint32_t quads = batch.vertexCount / 4;
                    quadIndices(q.stageIndices.append(quads * 6), batch.firstVertex - segmentBase, quads);
                    batch.quadsOnly = false;
                }
                batch.untinted = batch.untinted && draw.untinted;
                auto base = static_cast<uint16_t>(placed - segmentBase);
                place(draw.firstVertex, draw.vertexCount);
                uint16_t* out = q.stageIndices.append(draw.indexCount);
                const uint16_t* indices = q.indices.data() + draw.firstIndex;
                for (uint32_t i = 0; i < draw.indexCount; ++i) {
                    out[i] = static_cast<uint16_t>(indices[i] + base);
                }
                batch.indexCount += draw.indexCount;
                batch.vertexCount += draw.vertexCount;
            }
        }
    }
    q.uploadVertices = inPlace ? q.vertices.data() : q.stageVertices.data();
    q.uploadVertexCount = placed;
}

void Renderer::groupDraws(Queue& q) {
    // A queue of one material (the common frame of one atlas) keeps its order without looking at boxes.
    std::size_t i = 1;
    while (i < q.draws.size() && q.sameMaterial(q.draws[0], q.draws[i])) ++i;
    if (i >= q.draws.size()) {
        for (const Queue::Entry& entry : q.entries) {
            if (entry.custom) {
                q.groups.push_back({true, entry.index, 0});
            } else if (!q.groups.empty() && !q.groups.back().custom) {
                q.draws[q.groups.back().last].next = entry.index;
                q.groups.back().last = entry.index;
            } else {
                q.groups.push_back({false, entry.index, entry.index});
            }
        }
        return;
    }
    q.boxes.resize(q.draws.size());
    q.placed.resize(q.draws.size());
    for (std::size_t d = 0; d < q.draws.size(); ++d) q.placed[d] = q.measure(q.draws[d], q.boxes[d]);
    q.findMaterials();
    // Draws between fixed points may be drawn in another order where that changes no pixel (see
    // DrawScheduler); custom commands and draws that may land anywhere keep their place.
    q.run.clear();
    for (const Queue::Entry& entry : q.entries) {
        if (entry.custom) {
            q.scheduleRun();
            q.groups.push_back({true, entry.index, 0});
        } else if (!q.placed[entry.index]) {
            q.scheduleRun();
            q.appendDraw(entry.index);
        } else {
            q.run.push_back(entry.index);
        }
    }
    q.scheduleRun();
}

void Renderer::upload(const Queue& q) {
    if (!vertexBuffer_) glGenBuffers(1, &vertexBuffer_);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(q.uploadVertexCount * sizeof(Vertex)),
                 q.uploadVertices, GL_STREAM_DRAW);
    if (!q.stageIndices.empty()) {
        if (!indexBuffer_) glGenBuffers(1, &indexBuffer_);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                     static_cast<GLsizeiptr>(q.stageIndices.size() * sizeof(uint16_t)), q.stageIndices.data(),
                     GL_STREAM_DRAW);
    }
    if (!quadIndexBuffer_) {
        std::vector<uint16_t> pattern(kMaxVerticesPerDraw / 4 * 6);
        quadIndices(pattern.data(), 0, static_cast<uint32_t>(kMaxVerticesPerDraw / 4));
        glGenBuffers(1, &quadIndexBuffer_);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, quadIndexBuffer_);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(pattern.size() * sizeof(uint16_t)),
                     pattern.data(), GL_STATIC_DRAW);
    }
    ++uploadSerial_;
}

template <typename Batch>
void Renderer::observeBatch(const Queue& q, const Batch& batch) {
    DrawRecord record{batch.texture, &q.projections[batch.projection], nullptr, 0, nullptr, batch.indexCount};
    if (batch.quadsOnly) {
        record.vertices = q.uploadVertices + batch.firstVertex;
        record.vertexCount = batch.vertexCount;
    } else {
        record.vertices = q.uploadVertices + batch.segmentBase;
        record.vertexCount = batch.firstVertex - batch.segmentBase + batch.vertexCount;
        record.indices = q.stageIndices.data() + batch.firstIndex;
    }
    observer_(record);
}

void Renderer::execute(Queue& q) {
    buildBatches(q);
    bool hasDraws = q.uploadVertexCount > 0;
    unsigned int mySerial = 0;
    if (hasDraws) {
        DriverTimer timer(timing_, driverSeconds_);
        upload(q);
        mySerial = uploadSerial_;
    }

    bool setUp = false;
    uint32_t lastSegment = 0;
    unsigned int lastIndexBuffer = 0;
    const void* lastState = nullptr;  // a program state, or the untinted program
    uint32_t lastProjection = 0;
    unsigned int lastTexture = 0;
    BlendFunc lastBlend;
    bool blendSet = false;  // no blend value can stand for "not set yet": {GL_ZERO, GL_ZERO} is a real one
    for (const Queue::Batch& batch : q.batches) {
        if (batch.custom) {
            Queue::Custom& custom = q.customs[batch.index];
            glBindBuffer(GL_ARRAY_BUFFER, 0);
            glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
            pushProjection(q.projections[custom.projection]);
            custom.func();
            popProjection();
            setUp = false;
            continue;
        }
        if (observer_ && targets_.empty()) observeBatch(q, batch);
        DriverTimer timer(timing_, driverSeconds_);
        if (!setUp) {
            // A custom command (or a flush inside one) may have changed any GL state, buffers included.
            if (uploadSerial_ != mySerial) {
                upload(q);
                mySerial = uploadSerial_;
            }
            glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
            glEnableVertexAttribArray(GLProgram::kVertexAttribPosition);
            glEnableVertexAttribArray(GLProgram::kVertexAttribTexCoord);
            glEnableVertexAttribArray(GLProgram::kVertexAttribColor);
            glEnable(GL_BLEND);
            glActiveTexture(GL_TEXTURE0);
            setUp = true;
            lastState = nullptr;
            lastSegment = UINT32_MAX;
            lastIndexBuffer = UINT32_MAX;
            lastTexture = UINT32_MAX;
            blendSet = false;
        }
        if (batch.segmentBase != lastSegment) {
            auto base = static_cast<uintptr_t>(batch.segmentBase) * sizeof(Vertex);
            glVertexAttribPointer(GLProgram::kVertexAttribPosition, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                                  reinterpret_cast<const void*>(base + offsetof(Vertex, x)));
            glVertexAttribPointer(GLProgram::kVertexAttribColor, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex),
                                  reinterpret_cast<const void*>(base + offsetof(Vertex, color)));
            glVertexAttribPointer(GLProgram::kVertexAttribTexCoord, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                                  reinterpret_cast<const void*>(base + offsetof(Vertex, u)));
            lastSegment = batch.segmentBase;
        }
        unsigned int indexBuffer = batch.quadsOnly ? quadIndexBuffer_ : indexBuffer_;
        if (indexBuffer != lastIndexBuffer) {
            glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer);
            lastIndexBuffer = indexBuffer;
        }
        // Untinted batches skip the multiply by a colour of one. The multiply is exact only while the
        // colour interpolates exactly, which a projection keeping w at 1 guarantees.
        const Mat4& projection = q.projections[batch.projection];
        GLProgram* untinted = nullptr;
        const float* m = projection.m;
        if (batch.untinted && m[3] == 0.0f && m[7] == 0.0f && m[11] == 0.0f && m[15] == 1.0f) {
            untinted = untintedProgram();
        }
        const void* state = untinted ? static_cast<const void*>(untinted) : batch.state;
        if (state != lastState || batch.projection != lastProjection) {
            if (untinted) {
                untinted->use();
                untinted->setUniformsForBuiltins(projection);
            } else {
                batch.state->apply(projection);
            }
            lastState = state;
            lastProjection = batch.projection;
        }
        if (batch.texture != lastTexture) {
            glBindTexture(GL_TEXTURE_2D, batch.texture);
            lastTexture = batch.texture;
            frameTextures_.push_back(batch.texture);
        }
        if (!blendSet || batch.blend != lastBlend) {
            glBlendFunc(batch.blend.src, batch.blend.dst);
            lastBlend = batch.blend;
            blendSet = true;
        }
        uint32_t firstIndex =
            batch.quadsOnly ? (batch.firstVertex - batch.segmentBase) / 4 * 6 : batch.firstIndex;
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch.indexCount), GL_UNSIGNED_SHORT,
                       reinterpret_cast<const void*>(static_cast<uintptr_t>(firstIndex) * sizeof(uint16_t)));
        ++batches_;
        vertices_ += batch.vertexCount;
    }
}

// ---- projection and model-view ----

void Renderer::pushProjection(const Mat4& projection) {
    projectionStack_.push_back(projection);
    ++projectionSerial_;
}

void Renderer::popProjection() {
    if (projectionStack_.size() > 1) projectionStack_.pop_back();
    ++projectionSerial_;
}

void Renderer::loadProjection(const Mat4& projection) {
    projectionStack_.back() = projection;
    ++projectionSerial_;
    if (projectionStack_.size() == 1) baseFollowsView_ = false;
}

Mat4 Renderer::getProjection() const {
    if (projectionStack_.size() == 1 && baseFollowsView_) {
        if (!view_) return Mat4::IDENTITY;
        const Size& design = view_->getDesignResolutionSize();
        return orthographicProjection(design.width, design.height);
    }
    return projectionStack_.back();
}

void Renderer::pushMatrix() { matrixStack_.push_back(matrixStack_.back()); }

void Renderer::popMatrix() {
    if (matrixStack_.size() > 1) matrixStack_.pop_back();
}

void Renderer::loadMatrix(const Mat4& matrix) { matrixStack_.back() = matrix; }

void Renderer::multiplyMatrix(const Mat4& matrix) { matrixStack_.back() = matrixStack_.back() * matrix; }

// ---- GL state ----

void Renderer::setDepthTest(bool enabled) {
    depthTest_ = enabled;
    if (enabled) {
        glEnable(GL_DEPTH_TEST);
        glDepthFunc(GL_LEQUAL);
        glDepthMask(GL_TRUE);
    } else {
        glDisable(GL_DEPTH_TEST);
        glDepthMask(GL_FALSE);
    }
}

void Renderer::applyScissor() const {
    if (!scissor_.enabled) {
        glDisable(GL_SCISSOR_TEST);
        return;
    }
    Rect r = scissor_.rect;
    float sx = 1.0f, sy = 1.0f, ox = 0.0f, oy = 0.0f;
    if (targets_.empty() && view_) {
        sx = view_->getScaleX();
        sy = view_->getScaleY();
        ox = view_->getViewportRect().origin.x;
        oy = view_->getViewportRect().origin.y;
    }
    auto x0 = static_cast<GLint>(std::lround(r.origin.x * sx + ox));
    auto y0 = static_cast<GLint>(std::lround(r.origin.y * sy + oy));
    auto x1 = static_cast<GLint>(std::lround((r.origin.x + r.size.width) * sx + ox));
    auto y1 = static_cast<GLint>(std::lround((r.origin.y + r.size.height) * sy + oy));
    glEnable(GL_SCISSOR_TEST);
    glScissor(x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0));
}

void Renderer::setScissorInPoints(float x, float y, float width, float height) {
    scissor_.enabled = true;
    scissor_.rect = Rect(x, y, std::max(0.0f, width), std::max(0.0f, height));
    applyScissor();
}

void Renderer::disableScissor() {
    scissor_.enabled = false;
    applyScissor();
}

void Renderer::pushScissor(const Rect& rectInPoints) {
    scissorStack_.push_back(scissor_);
    Rect r = rectInPoints;
    if (scissor_.enabled) {
        const Rect& c = scissor_.rect;
        float x0 = std::max(c.getMinX(), r.getMinX()), y0 = std::max(c.getMinY(), r.getMinY());
        float x1 = std::min(c.getMaxX(), r.getMaxX()), y1 = std::min(c.getMaxY(), r.getMaxY());
        r = Rect(x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0));
    }
    setScissorInPoints(r.origin.x, r.origin.y, r.size.width, r.size.height);
}

void Renderer::popScissor() {
    if (scissorStack_.empty()) return;
    scissor_ = scissorStack_.back();
    scissorStack_.pop_back();
    applyScissor();
}

// ---- render targets ----

void Renderer::pushRenderTarget(unsigned int fbo, int width, int height, const Mat4& projection) {
    flush();
    TargetState saved;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &saved.previousFbo);
    glGetIntegerv(GL_VIEWPORT, saved.previousViewport);
    saved.scissor = scissor_;
    saved.scissorStack.swap(scissorStack_);
    targets_.push_back(std::move(saved));
    scissor_ = ScissorState();
    glDisable(GL_SCISSOR_TEST);
    glBindFramebuffer(GL_FRAMEBUFFER, fbo);
    glViewport(0, 0, width, height);
    pushProjection(projection);
}

void Renderer::pushRenderTarget(FrameBuffer* target) {
    if (!target) return;
    pushRenderTarget(target->getFBO(), target->getWidth(), target->getHeight(),
                     orthographicProjection(static_cast<float>(target->getWidth()),
                                            static_cast<float>(target->getHeight())));
}

void Renderer::popRenderTarget() {
    if (targets_.empty()) return;
    flush();
    popProjection();
    TargetState saved = std::move(targets_.back());
    targets_.pop_back();
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(saved.previousFbo));
    glViewport(saved.previousViewport[0], saved.previousViewport[1], saved.previousViewport[2],
               saved.previousViewport[3]);
    scissor_ = saved.scissor;
    scissorStack_.swap(saved.scissorStack);
    applyScissor();
}

} // namespace engine
