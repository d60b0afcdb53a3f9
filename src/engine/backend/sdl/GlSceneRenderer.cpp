/*
 * Turns a DrawScene into instanced OpenGL draws. Draw clears the target, BuildBatches sorts the
 * pieces and merges neighbours that are alike, DrawBatches uploads their matrices and issues the
 * calls, and DrawParticles comes last, over the finished surfaces. Meshes and programs are made on
 * first use and kept; each mesh program also remembers the frame, material and lights last set in
 * it, so unchanged uniforms are not sent again. Init has to run before the first Draw, and the GL
 * context must be current, also in the destructor.
 */
#include "engine/backend/sdl/GlSceneRenderer.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <map>
#include <string>
#include <epoxy/gl.h>
#include <glm/gtc/type_ptr.hpp>

#include "engine/backend/sdl/GlTextureCache.h"
#include "engine/core/Log.h"

namespace eng {
namespace {

// The model matrix fills locations 3 to 6, one column each. The raise is divided by the distance
// to the camera, so a vertex moves by uRaise world units however far away it is. The inverse
// transpose keeps normals upright on the surface under uneven scaling.
const char* kMeshVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in mat4 aModel;
uniform mat4 uViewProjection;
uniform float uRaise;
uniform vec3 uCameraPosition;
out vec3 vWorld;
out vec3 vNormal;
out vec2 vUv;
void main() {
    vec4 world = aModel * vec4(aPosition, 1.0);
    vec3 toCamera = uCameraPosition - world.xyz;
    world.xyz += toCamera * (uRaise / max(length(toCamera), 0.0001));
    vWorld = world.xyz;
    vNormal = transpose(inverse(mat3(aModel))) * aNormal;
    vUv = aUv;
    gl_Position = uViewProjection * world;
}
)";

// Compiled once for each count of point lights and for pictured or plain materials, POINT_LIGHTS and PICTURED
// defined in front: a software renderer shades every pass of a light loop and every picture read, needed or not,
// so each piece is drawn by the program of as many lights as reach it, and a plain one reads no picture.
const char* kMeshFragment = R"(
in vec3 vWorld;
in vec3 vNormal;
in vec2 vUv;
uniform vec4 uColor;
uniform vec3 uEmission;
uniform sampler2D uTexture;
uniform float uTiling;
uniform vec3 uLightDirection;
uniform vec3 uLightColor;
uniform vec3 uAmbient;
#if POINT_LIGHTS > 0
uniform vec4 uPointPosition[POINT_LIGHTS];  // xyz and range
uniform vec4 uPointColor[POINT_LIGHTS];     // colour times intensity
#endif
out vec4 fragColor;
void main() {
    vec3 n = normalize(vNormal);
#if PICTURED
    // A repeating picture is laid in world space from the axis the surface faces (read through the repeating
    // sampler), another by the mesh's own mapping. One read serves both: both sides of a branch are shaded.
    vec3 a = abs(n);
    vec2 planar = a.y >= max(a.x, a.z) ? vWorld.xz : (a.x >= a.z ? vWorld.zy : vWorld.xy);
    vec4 picture = texture(uTexture, uTiling > 0.0 ? planar / uTiling : vUv);
#else
    vec4 picture = vec4(1.0);  // as the white texture gives
#endif
    vec4 base = uColor * picture;
    if (!gl_FrontFacing) n = -n;
    vec3 light = uAmbient + uLightColor * max(dot(n, -uLightDirection), 0.0);
#if POINT_LIGHTS > 0
    for (int i = 0; i < POINT_LIGHTS; ++i) {
        vec3 toLight = uPointPosition[i].xyz - vWorld;
        float distance = length(toLight);
        float falloff = clamp(1.0 - distance / max(uPointPosition[i].w, 0.001), 0.0, 1.0);
        light += uPointColor[i].rgb * falloff * falloff * max(dot(n, toLight / max(distance, 0.0001)), 0.0);
    }
#endif
    // A glow takes the picture's colours: a glowing picture still shows, where a flat glow would wash it out.
    fragColor = vec4(base.rgb * light + uEmission * picture.rgb, base.a);
}
)";

// The corner is added after the view transform, so the square faces the camera wherever it looks;
// corners at 0.5 either way make it aCentre.w wide.
const char* kParticleVertex = R"(
layout(location = 0) in vec2 aCorner;
layout(location = 1) in vec4 aCentre;  // xyz and size
layout(location = 2) in vec4 aColor;
uniform mat4 uView;
uniform mat4 uProjection;
out vec2 vCorner;
out vec4 vColor;
void main() {
    vec4 eye = uView * vec4(aCentre.xyz, 1.0);
    eye.xy += aCorner * aCentre.w;
    vCorner = aCorner;
    vColor = aColor;
    gl_Position = uProjection * eye;
}
)";

// The fade falls from 1 in the middle to 0 at a distance of 0.5, the middle of a side, so the
// square shows as a soft disc.
const char* kParticleFragment = R"(
in vec2 vCorner;
in vec4 vColor;
out vec4 fragColor;
void main() {
    float fade = clamp(1.0 - length(vCorner) * 2.0, 0.0, 1.0);
    fragColor = vec4(vColor.rgb, vColor.a * fade);
}
)";

// A sphere around the vertices: the middle of their box and the farthest vertex from it.
void Bounds(const DrawGeometry& geometry, glm::vec3& centre, float& radius) {
    // Without vertices the caller's centre and radius stay as they were.
    if (geometry.vertices.empty()) return;
    glm::vec3 low(geometry.vertices[0].position), high(low);
    for (const DrawVertex& v : geometry.vertices) {
        low = glm::min(low, v.position);
        high = glm::max(high, v.position);
    }
    centre = (low + high) * 0.5f;
    radius = 0.0f;
    // Measured to the vertices, not to the box's corners, which gives a sphere no larger than the
    // box's own.
    for (const DrawVertex& v : geometry.vertices) radius = std::max(radius, glm::length(v.position - centre));
}

// Whether the triangles close round a solid, and which way round they are wound (as GpuMesh::winding). Closed
// means every edge is met by exactly one triangle in each direction; edges are told by their ends' places, so the
// vertices a hard edge splits count as one.
int Winding(const DrawGeometry& geometry) {
    using Edge = std::array<float, 6>;
    // Places are compared exactly: ends that differ by a rounding error leave the mesh open, which
    // costs only the culling.
    std::map<Edge, int> edges;
    double volume = 0.0;
    const auto& v = geometry.vertices;
    for (size_t t = 0; t + 2 < geometry.indices.size(); t += 3) {
        glm::vec3 p[3];
        for (int k = 0; k < 3; ++k) {
            const uint32_t index = geometry.indices[t + k];
            // An index past the vertices makes the mesh count as open.
            if (index >= v.size()) return 0;
            p[k] = v[index].position;
        }
        if (p[0] == p[1] || p[1] == p[2] || p[2] == p[0]) continue;  // a point or a line covers nothing
        for (int k = 0; k < 3; ++k) {
            const glm::vec3 a = p[k], b = p[(k + 1) % 3];
            // The same edge twice in one direction means that neighbours are wound against each
            // other or that too many triangles meet there.
            if (++edges[Edge{a.x, a.y, a.z, b.x, b.y, b.z}] > 1) return 0;
        }
        // Adds six times the signed volume between the triangle and the origin. The triangle
        // (1,0,0), (0,1,0), (0,0,1) gives 1, and the three faces that close it through the origin
        // give 0, so the sum is positive when the triangles run counter-clockwise seen from
        // outside.
        volume += glm::dot(p[0], glm::cross(p[1], p[2]));
    }
    if (edges.empty()) return 0;
    for (const auto& [edge, count] : edges) {
        // An edge without its reverse borders a hole.
        if (!edges.count(Edge{edge[3], edge[4], edge[5], edge[0], edge[1], edge[2]})) return 0;
    }
    return volume > 0.0 ? 1 : volume < 0.0 ? -1 : 0;
}

} // namespace

GlSceneRenderer::GlSceneRenderer(GlTextureCache& textures, DrawGeometrySource meshes)
    : textures_(textures), meshSource_(std::move(meshes)) {}

GlSceneRenderer::~GlSceneRenderer() {
    ForgetMeshes();
    if (instanceBuffer_) glDeleteBuffers(1, &instanceBuffer_);
    if (repeatSampler_) glDeleteSamplers(1, &repeatSampler_);
    if (particleVao_) glDeleteVertexArrays(1, &particleVao_);
    if (particleQuad_) glDeleteBuffers(1, &particleQuad_);
    if (particleBuffer_) glDeleteBuffers(1, &particleBuffer_);
}

// To be run once, with the context current: DrawBatches needs the instance buffer and
// DrawParticles the vertex array made here. A second run would lose the names of the first
// objects.
void GlSceneRenderer::Init() {
    // No program is built here: a window that starts on a menu draws no 3D scene at first, and each program
    // costs a few milliseconds even from the driver's shader cache.
    glGenBuffers(1, &instanceBuffer_);
    // Pictures are clamped at their edges; a repeating one is read through this sampler instead.
    glGenSamplers(1, &repeatSampler_);
    glSamplerParameteri(repeatSampler_, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    glSamplerParameteri(repeatSampler_, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glSamplerParameteri(repeatSampler_, GL_TEXTURE_WRAP_S, GL_REPEAT);
    glSamplerParameteri(repeatSampler_, GL_TEXTURE_WRAP_T, GL_REPEAT);

    // Two triangles forming a square of side 1 around the origin, so a particle's size is its
    // width.
    const float corners[] = {-0.5f, -0.5f, 0.5f, -0.5f, 0.5f, 0.5f, -0.5f, -0.5f, 0.5f, 0.5f, -0.5f, 0.5f};
    glGenVertexArrays(1, &particleVao_);
    glBindVertexArray(particleVao_);
    glGenBuffers(1, &particleQuad_);
    glBindBuffer(GL_ARRAY_BUFFER, particleQuad_);
    glBufferData(GL_ARRAY_BUFFER, sizeof corners, corners, GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 0, nullptr);
    glGenBuffers(1, &particleBuffer_);
    glBindBuffer(GL_ARRAY_BUFFER, particleBuffer_);
    // A divisor of 1 advances these once for each particle, while the corner at location 0
    // advances with each vertex.
    for (GLuint attribute : {1u, 2u}) {
        glEnableVertexAttribArray(attribute);
        glVertexAttribDivisor(attribute, 1);
    }
    // Four floats from the start of a particle take in its position and the size right behind it;
    // the order of those fields in DrawParticle must stay.
    glVertexAttribPointer(1, 4, GL_FLOAT, GL_FALSE, sizeof(DrawParticle), nullptr);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, sizeof(DrawParticle),
                          reinterpret_cast<void*>(offsetof(DrawParticle, color)));
    glBindVertexArray(0);
}

// Gives the program for a number of lights, with or without a picture, building it on first use. A
// failed build is remembered through Tried, so it is not repeated each frame, and gives null.
GlSceneRenderer::MeshProgram* GlSceneRenderer::Program(int pointLights, bool pictured) {
    MeshProgram& program = programs_[pictured][pointLights];
    if (!program.shader.Tried()) {
        // The defines go in front of the source: 2 lights and a picture give POINT_LIGHTS 2 and
        // PICTURED 1, which size the arrays and choose the branches.
        const std::string fragment = "#define POINT_LIGHTS " + std::to_string(pointLights) + "\n#define PICTURED " +
                                     (pictured ? "1" : "0") + "\n" + kMeshFragment;
        program.shader.Build("mesh", kMeshVertex, fragment.c_str());
    }
    return program.shader.Built() ? &program : nullptr;
}

void GlSceneRenderer::ForgetMeshes() {
    while (!meshes_.empty()) ForgetMesh(meshes_.begin()->first);
}

// A key whose geometry changed must be forgotten here, or Mesh goes on returning the old upload.
// An unknown key is ignored. Batches of the last frame may still point at the erased entry, but
// BuildBatches empties them before the next drawing.
void GlSceneRenderer::ForgetMesh(uint64_t key) {
    auto found = meshes_.find(key);
    if (found == meshes_.end()) return;
    glDeleteVertexArrays(1, &found->second.vao);
    glDeleteBuffers(1, &found->second.vertexBuffer);
    glDeleteBuffers(1, &found->second.indexBuffer);
    meshes_.erase(found);
}

// Uploads a mesh the first time its key is asked for; empty geometry is kept too, with an index
// count of 0, so the source is not asked again. Batches keep the address of the result, so entries
// must not move while other meshes are added.
const GlSceneRenderer::GpuMesh& GlSceneRenderer::Mesh(uint64_t key) {
    auto found = meshes_.find(key);
    if (found != meshes_.end()) return found->second;

    const DrawGeometry geometry = meshSource_ ? meshSource_(key) : DrawGeometry{};
    GpuMesh mesh;
    mesh.indexCount = static_cast<int>(geometry.indices.size());
    Bounds(geometry, mesh.centre, mesh.radius);
    mesh.winding = Winding(geometry);
    glGenVertexArrays(1, &mesh.vao);
    glBindVertexArray(mesh.vao);
    glGenBuffers(1, &mesh.vertexBuffer);
    glBindBuffer(GL_ARRAY_BUFFER, mesh.vertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(geometry.vertices.size() * sizeof(DrawVertex)),
                 geometry.vertices.data(), GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(DrawVertex), nullptr);
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(DrawVertex),
                          reinterpret_cast<void*>(offsetof(DrawVertex, normal)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, sizeof(DrawVertex),
                          reinterpret_cast<void*>(offsetof(DrawVertex, uv)));
    glGenBuffers(1, &mesh.indexBuffer);
    // The vertex array records this binding, so it must be bound by now; drawing later needs only
    // the vertex array.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, mesh.indexBuffer);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(geometry.indices.size() * sizeof(uint32_t)),
                 geometry.indices.data(), GL_STATIC_DRAW);
    // Only the divisors are set for the matrix columns; their pointers depend on where a batch
    // starts and are set in DrawBatches.
    for (GLuint column = 0; column < 4; ++column) {
        glEnableVertexAttribArray(3 + column);
        glVertexAttribDivisor(3 + column, 1);
    }
    glBindVertexArray(0);
    return meshes_.emplace(key, mesh).first->second;
}

// Works out how a piece is sorted, lit and culled, and whether it shows at all. It asks for the
// mesh before the view test, so even a piece out of view gets its mesh uploaded. A material index
// out of range returns early and the piece is not drawn.
GlSceneRenderer::PieceKey GlSceneRenderer::KeyOf(const DrawScene& scene, const DrawInstance& instance) {
    PieceKey key;
    if (instance.material >= scene.materials.size()) return key;
    const DrawMaterial& material = scene.materials[instance.material];
    const GpuMesh& mesh = Mesh(instance.mesh);
    const glm::vec3 d = glm::vec3(instance.model[3]) - scene.camera.position;
    key.transparent = material.transparent;
    // The squared distance sorts the same as the distance and saves a root.
    key.depth = glm::dot(d, d);

    // A light lights nothing beyond its range, so one whose range misses the piece's sphere (grown by how far the
    // surface is raised towards the camera) leaves it as it was.
    const glm::mat3 axes(instance.model);
    // The longest axis keeps the sphere around an unevenly scaled piece: scales of 1, 2 and 1 turn
    // a radius of 0.5 into 1.
    const float scale = std::max({glm::length(axes[0]), glm::length(axes[1]), glm::length(axes[2])});
    const glm::vec3 centre(instance.model * glm::vec4(mesh.centre, 1.0f));
    const float reach = mesh.radius * scale + std::abs(material.raise);
    // A piece wholly outside the view is left out before its vertices are worked through.
    for (const glm::vec4& plane : viewPlanes_) {
        // The planes have unit normals, so this is a distance in world units: with a reach of 1.5
        // a centre 2 outside is dropped, one 1 outside is kept.
        if (glm::dot(glm::vec3(plane), centre) + plane.w < -reach) return key;
    }
    key.visible = true;
    // Only the first kMaxPointLights lights of the scene can light anything; the rest are passed
    // over.
    const int lights = std::min<int>(kMaxPointLights, static_cast<int>(scene.pointLights.size()));
    for (int i = 0; i < lights; ++i) {
        const DrawPointLight& light = scene.pointLights[i];
        // Sets one bit for each light that reaches the piece: lights 0 and 2 give the mask 5. The
        // lower limit of the range matches the shader's.
        if (glm::length(light.position - centre) < reach + std::max(light.range, 0.001f)) key.lights |= 1u << i;
    }
    // Behind a closed opaque surface its far side never shows; a mirroring placement turns its winding round.
    const float turn = glm::determinant(axes) * static_cast<float>(mesh.winding);
    // Open, flattened and transparent pieces show both sides. A closed mesh with winding 1,
    // mirrored by a scale of -1 on one axis, gets a negative turn and has its front faces culled
    // instead.
    if (!material.transparent && turn != 0.0f) key.cull = turn > 0.0f ? GL_BACK : GL_FRONT;
    return key;
}

// Works in three steps: a key for each piece, a sort of the indices by those keys, and a merge of
// equal neighbours. The matrices are stored in sorted order, so each batch is one unbroken run of
// them.
void GlSceneRenderer::BuildBatches(const DrawScene& scene) {
    // The six planes that bound the view, facing in (from the rows of the view-projection matrix).
    const glm::mat4 viewProjection = scene.camera.projection * scene.camera.view;
    // glm indexes the column first, so the fourth entry of each column makes up the fourth row.
    const glm::vec4 w(viewProjection[0][3], viewProjection[1][3], viewProjection[2][3], viewProjection[3][3]);
    for (int axis = 0; axis < 3; ++axis) {
        const glm::vec4 row(viewProjection[0][axis], viewProjection[1][axis], viewProjection[2][axis],
                            viewProjection[3][axis]);
        // A point is in view when -w <= x <= w, and likewise for y and z; that gives the two
        // planes w + row and w - row.
        viewPlanes_[2 * axis] = w + row;
        viewPlanes_[2 * axis + 1] = w - row;
    }
    for (glm::vec4& plane : viewPlanes_) {
        const float length = glm::length(glm::vec3(plane));
        // A plane without a direction becomes one that lies at distance 1 from everywhere and so
        // rejects nothing.
        plane = length > 0.0f ? plane / length : glm::vec4(0.0f, 0.0f, 0.0f, 1.0f);
    }
    const auto& instances = scene.instances;
    keys_.resize(instances.size());
    order_.resize(instances.size());
    for (uint32_t i = 0; i < order_.size(); ++i) {
        order_[i] = i;
        keys_[i] = KeyOf(scene, instances[i]);
    }
    // Opaque pieces grouped by material and mesh; transparent ones after them, farthest first.
    std::sort(order_.begin(), order_.end(), [&](uint32_t a, uint32_t b) {
        const PieceKey &ka = keys_[a], &kb = keys_[b];
        if (ka.transparent != kb.transparent) return kb.transparent;
        // Blending needs depth order above all, so transparent pieces merge only where equal ones
        // happen to be neighbours.
        if (ka.transparent) return ka.depth > kb.depth;
        // Material comes first, then mesh, to bring together pieces that can share a batch; lights
        // and culling split them further.
        if (instances[a].material != instances[b].material) return instances[a].material < instances[b].material;
        if (instances[a].mesh != instances[b].mesh) return instances[a].mesh < instances[b].mesh;
        if (ka.lights != kb.lights) return ka.lights < kb.lights;
        return ka.cull < kb.cull;
    });

    batches_.clear();
    matrices_.clear();
    firstTransparentBatch_ = -1;
    for (uint32_t index : order_) {
        const DrawInstance& instance = instances[index];
        const PieceKey& key = keys_[index];
        if (!key.visible) continue;
        const GpuMesh& mesh = Mesh(instance.mesh);
        if (mesh.indexCount == 0) continue;
        const Batch* last = batches_.empty() ? nullptr : &batches_.back();
        // Each key has one cached mesh, so comparing addresses is enough. Three equal pieces and a
        // different one give a batch with first 0 and count 3, then one with first 3 and count 1.
        if (!last || last->mesh != &mesh || last->material != instance.material || last->lights != key.lights ||
            last->cull != key.cull) {
            // The sort put opaque pieces in front, so this one index parts the two kinds; a batch
            // cannot mix them, as transparency belongs to the material.
            if (firstTransparentBatch_ < 0 && key.transparent)
                firstTransparentBatch_ = static_cast<int>(batches_.size());
            batches_.push_back({&mesh, instance.material, key.lights, key.cull, static_cast<int>(matrices_.size()), 0});
        }
        matrices_.push_back(instance.model);
        ++batches_.back().count;
    }
    // With nothing transparent this is one past the last batch, an index DrawBatches does not
    // reach.
    if (firstTransparentBatch_ < 0) firstTransparentBatch_ = static_cast<int>(batches_.size());
}

// Sets what holds for the whole frame, once for each program that is used in it.
void GlSceneRenderer::SetFrame(MeshProgram& program, const DrawScene& scene) const {
    const GlShader& shader = program.shader;
    shader.Set("uViewProjection", scene.camera.projection * scene.camera.view);
    shader.Set("uCameraPosition", scene.camera.position);
    shader.Set("uTexture", 0);
    shader.Set("uLightDirection", glm::normalize(scene.lightDirection));
    shader.Set("uLightColor", scene.lightColor * scene.lightIntensity);
    shader.Set("uAmbient", scene.ambient);
    program.frame = frame_;
    // The scene may have changed behind the same indices, so the remembered material and lights
    // are dropped and set anew.
    program.material = program.lights = UINT32_MAX;
}

// Packs the chosen lights to the front of the arrays: the mask 5 puts lights 0 and 2 in slots 0
// and 1. The count equals the number of set bits, by which DrawBatches chose the program. KeyOf
// sets bits only for lights that exist, so the index holds.
void GlSceneRenderer::SetLights(MeshProgram& program, const DrawScene& scene, uint32_t lights) const {
    glm::vec4 positions[kMaxPointLights], colors[kMaxPointLights];
    int count = 0;
    for (int i = 0; i < kMaxPointLights; ++i) {
        if (!(lights & (1u << i))) continue;
        const DrawPointLight& light = scene.pointLights[i];
        positions[count] = glm::vec4(light.position, light.range);
        colors[count] = glm::vec4(light.color * light.intensity, 1.0f);
        ++count;
    }
    program.shader.SetArray("uPointPosition", positions, count);
    program.shader.SetArray("uPointColor", colors, count);
    program.lights = lights;
}

void GlSceneRenderer::DrawBatches(const DrawScene& scene) {
    // A new number makes every program's remembered frame stale, which brings SetFrame about on
    // its next use.
    ++frame_;
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
    // New storage each frame lets the driver keep the old one for draws still under way instead of
    // waiting.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(matrices_.size() * sizeof(glm::mat4)), matrices_.data(),
                 GL_STREAM_DRAW);
    glActiveTexture(GL_TEXTURE0);
    // A software renderer draws what it was given at a flush on its own threads while the rest is being given,
    // so the pieces go out in a few parts of about as many triangles each.
    int64_t triangles = 0, given = 0;
    for (const Batch& batch : batches_) triangles += static_cast<int64_t>(batch.mesh->indexCount / 3) * batch.count;
    int part = 1;
    uint32_t texturedMaterial = UINT32_MAX;  // the material whose picture is bound
    const MeshProgram* used = nullptr;
    int cull = 0;
    for (size_t b = 0; b < batches_.size(); ++b) {
        const Batch& batch = batches_[b];
        // Stands before the program check, so blending starts even if the first transparent batch
        // is skipped. Depth is still tested but no longer written: opaque pieces hide transparent
        // ones, which do not cut into each other.
        if (static_cast<int>(b) == firstTransparentBatch_) {
            glEnable(GL_BLEND);
            glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
            glDepthMask(GL_FALSE);
        }
        const DrawMaterial& material = scene.materials[batch.material];
        MeshProgram* program = Program(std::popcount(batch.lights), !material.texture.empty());
        if (!program) continue;
        if (program != used) {
            program->shader.Use();
            used = program;
        }
        if (program->frame != frame_) SetFrame(*program, scene);
        if (program->lights != batch.lights) SetLights(*program, scene, batch.lights);
        if (program->material != batch.material) {
            program->shader.Set("uColor", material.color);
            program->shader.Set("uEmission", material.emission);
            program->shader.Set("uRaise", material.raise);
            program->shader.Set("uTiling", material.tiling);
            program->material = batch.material;
        }
        // A plain material leaves the binding alone, so the remembered one stays true across it.
        if (texturedMaterial != batch.material && !material.texture.empty()) {
            // A bound sampler overrides the texture's own settings; 0 gives them back.
            glBindSampler(0, material.tiling > 0.0f ? repeatSampler_ : 0);
            glBindTexture(GL_TEXTURE_2D, textures_.Get(material.texture).id);
            texturedMaterial = batch.material;
        }
        // The remembered state starts at 0 because Draw turned culling off before.
        if (batch.cull != cull) {
            if (batch.cull) {
                glEnable(GL_CULL_FACE);
                glCullFace(static_cast<GLenum>(batch.cull));
            } else {
                glDisable(GL_CULL_FACE);
            }
            cull = batch.cull;
        }
        glBindVertexArray(batch.mesh->vao);
        glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
        for (GLuint column = 0; column < 4; ++column) {
            // The batch's start goes in through the pointers: first 3 and column 1 give 3 * 64 +
            // 16 = 208 bytes.
            const size_t offset = batch.first * sizeof(glm::mat4) + column * sizeof(glm::vec4);
            glVertexAttribPointer(3 + column, 4, GL_FLOAT, GL_FALSE, sizeof(glm::mat4),
                                  reinterpret_cast<void*>(offset));
        }
        glDrawElementsInstanced(GL_TRIANGLES, batch.mesh->indexCount, GL_UNSIGNED_INT, nullptr, batch.count);
        ++drawCalls_;
        given += static_cast<int64_t>(batch.mesh->indexCount / 3) * batch.count;
        // Were kFrameParts 4 with 1000 triangles in all, the flushes would fall at 250, 500 and
        // 750. A batch that jumps from 200 to 600 flushes once, and the loop moves on to part 3;
        // the last part gets no flush here.
        if (part < kFrameParts && given * kFrameParts >= part * triangles) {
            glFlush();
            while (part < kFrameParts && given * kFrameParts >= part * triangles) ++part;
        }
    }
    glDisable(GL_CULL_FACE);
    glBindVertexArray(0);
    // A sampler left on unit 0 would also rule the textures that later drawing binds there.
    glBindSampler(0, 0);
}

// Built with the first scene that has particles; a failed build is not tried again.
bool GlSceneRenderer::ParticleProgram() {
    if (!particleShader_.Tried()) particleShader_.Build("particle", kParticleVertex, kParticleFragment);
    return particleShader_.Built();
}

void GlSceneRenderer::DrawParticles(const DrawScene& scene) {
    if (scene.particles.empty() || !ParticleProgram()) return;
    glEnable(GL_BLEND);
    // Colours are added to what is there, so the order of the particles does not matter and they
    // need no sorting.
    glBlendFunc(GL_SRC_ALPHA, GL_ONE);
    glDepthMask(GL_FALSE);
    particleShader_.Use();
    particleShader_.Set("uView", scene.camera.view);
    particleShader_.Set("uProjection", scene.camera.projection);
    glBindVertexArray(particleVao_);
    glBindBuffer(GL_ARRAY_BUFFER, particleBuffer_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(scene.particles.size() * sizeof(DrawParticle)),
                 scene.particles.data(), GL_STREAM_DRAW);
    glDrawArraysInstanced(GL_TRIANGLES, 0, 6, static_cast<GLsizei>(scene.particles.size()));
    ++drawCalls_;
    glBindVertexArray(0);
}

// Draws into the frame buffer and viewport bound by the caller; neither is set here.
void GlSceneRenderer::Draw(const DrawScene& scene) {
    drawCalls_ = 0;
    const glm::vec4& clear = scene.camera.clearColor;
    glClearColor(clear.r, clear.g, clear.b, clear.a);
    // Clearing obeys the depth mask: with writing off, the old depth would stay.
    glDepthMask(GL_TRUE);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glEnable(GL_DEPTH_TEST);
    // With less-or-equal, a piece drawn later at exactly the same depth still shows.
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_CULL_FACE);
    glDisable(GL_BLEND);

    BuildBatches(scene);
    DrawBatches(scene);
    DrawParticles(scene);

    // Undoes what the transparent batches and particles set, so that drawing after this starts
    // without blending or depth testing.
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glDisable(GL_DEPTH_TEST);
}

} // namespace eng
