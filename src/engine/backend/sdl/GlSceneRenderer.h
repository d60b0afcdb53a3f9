#pragma once
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/backend/sdl/DrawList.h"
#include "engine/backend/sdl/GlShader.h"

namespace eng {

class GlTextureCache;

// Draws a DrawScene with OpenGL: pieces of the same mesh and material go out in one instanced draw call, opaque
// ones first, then transparent ones back to front, then the particles as camera-facing quads.
class GlSceneRenderer {
public:
    GlSceneRenderer(GlTextureCache& textures, DrawGeometrySource meshes);
    ~GlSceneRenderer();
    GlSceneRenderer(const GlSceneRenderer&) = delete;
    GlSceneRenderer& operator=(const GlSceneRenderer&) = delete;

    // Compiles the shaders; false when the driver refuses them.
    bool Init();
    // Draws into the bound frame buffer (its viewport already set), clearing it to the camera's colour.
    void Draw(const DrawScene& scene);
    // Frees the mesh buffers; meshes are built again on use.
    void ForgetMeshes();
    void ForgetMesh(uint64_t key);

    // Draw calls of the last Draw.
    int DrawCalls() const { return drawCalls_; }

private:
    struct GpuMesh {
        unsigned vao = 0, vertexBuffer = 0, indexBuffer = 0;
        int indexCount = 0;
    };
    struct Batch {
        const GpuMesh* mesh;
        uint32_t material;
        int first;  // first matrix in the frame's instance buffer
        int count;
    };

    const GpuMesh& Mesh(uint64_t key);
    void BuildBatches(const DrawScene& scene);
    void DrawBatches(const DrawScene& scene);
    void DrawParticles(const DrawScene& scene);
    void SetLights(const DrawScene& scene);

    GlTextureCache& textures_;
    DrawGeometrySource meshSource_;
    GlShader meshShader_, particleShader_;
    std::unordered_map<uint64_t, GpuMesh> meshes_;
    unsigned instanceBuffer_ = 0;
    unsigned repeatSampler_ = 0;  // for materials whose picture repeats over the surface
    unsigned particleVao_ = 0, particleQuad_ = 0, particleBuffer_ = 0;
    std::vector<Batch> batches_;
    std::vector<glm::mat4> matrices_;
    std::vector<uint32_t> order_;
    int firstTransparentBatch_ = 0;
    int drawCalls_ = 0;
};

} // namespace eng
