#pragma once
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/backend/sdl/DrawList.h"
#include "engine/backend/sdl/GlShader.h"

namespace eng {

class GlTextureCache;

// Draws a DrawScene with OpenGL: pieces of the same mesh and material go out in one instanced draw call, opaque
// ones first, then transparent ones back to front, then the particles as camera-facing quads. A piece is lit only
// by the point lights whose range reaches it, and the faces of a closed opaque mesh that face away are not drawn.
class GlSceneRenderer {
public:
    GlSceneRenderer(GlTextureCache& textures, DrawGeometrySource meshes);
    ~GlSceneRenderer();
    GlSceneRenderer(const GlSceneRenderer&) = delete;
    GlSceneRenderer& operator=(const GlSceneRenderer&) = delete;

    // Makes the buffers the frames share. The programs are built when a frame first needs them; one the driver
    // refuses is logged and what it would draw is left out.
    void Init();
    // Draws into the bound frame buffer (its viewport already set), clearing it to the camera's colour.
    void Draw(const DrawScene& scene);
    // Frees the mesh buffers; meshes are built again on use.
    void ForgetMeshes();
    void ForgetMesh(uint64_t key);

    // Draw calls of the last Draw.
    int DrawCalls() const { return drawCalls_; }

private:
    static constexpr int kMaxPointLights = 8;
    static constexpr int kFrameParts = 4;  // measured best on software OpenGL: more parts cost more than they gain

    struct GpuMesh {
        unsigned vao = 0, vertexBuffer = 0, indexBuffer = 0;
        int indexCount = 0;
        glm::vec3 centre{0.0f};  // a sphere around the vertices, in the mesh's own space
        float radius = 0.0f;
        // +1 for a closed surface wound counter-clockwise seen from outside, -1 for one wound the other way, 0 for
        // an open one (whose back faces may show).
        int winding = 0;
    };
    struct Batch {
        const GpuMesh* mesh;
        uint32_t material;
        uint32_t lights;  // the point lights that reach its pieces, one bit each
        int cull;         // the faces that never show: GL_BACK, GL_FRONT or 0
        int first;        // first matrix in the frame's instance buffer
        int count;
    };
    // What sets one piece apart from others of its mesh and material.
    struct PieceKey {
        bool visible = false;  // some of it may be in the view
        uint32_t lights = 0;
        int cull = 0;
        bool transparent = false;
        float depth = 0.0f;  // squared distance from the camera
    };
    // The mesh program for one count of point lights and plain or pictured materials, built when first needed,
    // with the uniforms last set on it.
    struct MeshProgram {
        GlShader shader;
        uint64_t frame = 0;  // the frame whose camera and sun it holds
        uint32_t material = UINT32_MAX, lights = UINT32_MAX;
    };

    const GpuMesh& Mesh(uint64_t key);
    MeshProgram* Program(int pointLights, bool pictured);
    void BuildBatches(const DrawScene& scene);
    PieceKey KeyOf(const DrawScene& scene, const DrawInstance& instance);
    void DrawBatches(const DrawScene& scene);
    void DrawParticles(const DrawScene& scene);
    // The particle program, built at the first frame with particles; false when it cannot be built.
    bool ParticleProgram();
    void SetFrame(MeshProgram& program, const DrawScene& scene) const;
    void SetLights(MeshProgram& program, const DrawScene& scene, uint32_t lights) const;

    GlTextureCache& textures_;
    DrawGeometrySource meshSource_;
    MeshProgram programs_[2][kMaxPointLights + 1];  // plain, then pictured materials
    GlShader particleShader_;
    std::unordered_map<uint64_t, GpuMesh> meshes_;
    unsigned instanceBuffer_ = 0;
    unsigned repeatSampler_ = 0;  // for materials whose picture repeats over the surface
    unsigned particleVao_ = 0, particleQuad_ = 0, particleBuffer_ = 0;
    std::vector<Batch> batches_;
    std::vector<glm::mat4> matrices_;
    std::vector<uint32_t> order_;
    std::vector<PieceKey> keys_;
    glm::vec4 viewPlanes_[6];
    int firstTransparentBatch_ = 0;
    int drawCalls_ = 0;
    uint64_t frame_ = 0;
};

} // namespace eng
