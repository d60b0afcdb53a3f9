/*
 * Builds a board square's scene object and shows highlights and effects on it. Init creates the
 * object for Normal squares and links it both ways: the square holds a Ref to its
 * LevelSquareVisual, which holds a plain pointer back. A status change goes through
 * SetHighlightStatus to UpdateHighlightStatus, which swaps the highlight object under that visual.
 * Without a catalogue or visual the square keeps its data and status but shows nothing.
 */
#include "board/LevelSquare.h"

#include <exception>

#include "board/Level.h"
#include "board/LevelHelper.h"
#include "board/LevelPrefabs.h"
#include "board/LevelSquareVisual.h"
#include "engine/core/Log.h"
#include "engine/objects/World.h"
#include "engine/scene3d/MeshComponent.h"

namespace {

// The highlight material of each status, in the order of HighlightStatuses; null shows nothing.
constexpr const char* HighlightMaterials[] = {
    nullptr,             // None
    "tl_hi_move",        // Movement
    nullptr,             // EnemyMovement
    "tl_hi_search",      // Search
    "tl_hi_search_full", // SearchFull
    "tl_hi_disarm",      // Disarm
    "tl_hi_attack",      // Attack
    "tl_hi_attack_range",// RangeAttack
    "tl_hi_attack_wand", // WandAttack
    "tl_hi_spell",       // Spell
    nullptr,             // EnemyRangedAttack
    nullptr,             // EnemyWandAttack
    nullptr,             // EnemySpell
    nullptr,             // Speak
    "tl_hi_lock",        // Lock
    "tl_hi_key",         // Key
    "tl_hi_item_pass",   // ItemPass
};
// The table is indexed by the enum's value, so a status added without its row stops the build. The
// check compares lengths only; the order must be kept by hand.
static_assert(std::size(HighlightMaterials) == EnumNames<HighlightStatuses>::Names.size());

constexpr float ExitHighlightRaise = 0.025f;

} // namespace

LevelSquare::LevelSquare(SquareTypes squareType, int row, int col) : SquareType(squareType), Row(row), Col(col) {
    Init();
}

LevelSquare::~LevelSquare() {
    // The scene object can outlive the square, so its plain pointer back must be cleared.
    if (LevelSquareVisual* visual = Visual.Get()) visual->Square = nullptr;
}

void LevelSquare::Init() {
    if (SquareType == SquareTypes::Normal) {
        Location = LevelHelper::GetSquareLocation(Row, Col);
        if (LevelPrefabs* prefabs = LevelPrefabs::Instance()) {
            if (eng::GameObject* object = prefabs->Instantiate(prefabs->SquareStd, Location->WorldPoint(), 0)) {
                LevelSquareVisual* visual = object->GetComponent<LevelSquareVisual>();
                if (!visual) visual = object->AddComponent<LevelSquareVisual>();
                visual->Square = this;
                Visual = visual;
            }
        }
    }
    if (Tile) Tile->Init();
    if (Item) Item->Init();
}

void LevelSquare::SetHighlightStatus(HighlightStatuses status) {
    if (status == _highlightStatus) return;
    // The board is told before the status changes, and only for a square not yet noted, so that a
    // later clear can find it. Setting None needs no note.
    if (status != HighlightStatuses::None && !IsNotedHighlighted) {
        if (Level* board = Level::Instance()) board->NoteHighlighted(*this);
    }
    _highlightStatus = status;
    UpdateHighlightStatus();
}

const char* LevelSquare::GetHighlightMaterialName(HighlightStatuses status, bool isExit) {
    const auto index = static_cast<std::size_t>(status);
    // A negative value turns into a huge index in the cast, so this one test catches both ends.
    if (index >= std::size(HighlightMaterials)) return nullptr;
    // Only Movement is special on an exit: it gives "tl_hi_enter", raised by 0.025, while Attack
    // there still gives "tl_hi_attack" at floor height.
    if (status == HighlightStatuses::Movement && isExit) return "tl_hi_enter";
    return HighlightMaterials[index];
}

float LevelSquare::GetHighlightRaise(HighlightStatuses status, bool isExit) {
    return status == HighlightStatuses::Movement && isExit ? ExitHighlightRaise : 0.0f;
}

// Rebuilds the highlight even when the status is unchanged, which SetHighlightStatus would skip.
// The old object goes first, so a status without a material simply leaves the square bare.
void LevelSquare::UpdateHighlightStatus() {
    if (eng::GameObject* shown = currentHighlight.Get()) eng::Destroy(shown);
    currentHighlight.Reset();

    const bool isExit = Item && Item->ItemType == GVConsts::LevelItemTypes::exit;
    const char* material = GetHighlightMaterialName(_highlightStatus, isExit);
    LevelSquareVisual* visual = Visual.Get();
    LevelPrefabs* prefabs = LevelPrefabs::Instance();
    if (!material || !visual || !prefabs) return;

    glm::vec3 position = visual->Owner()->Position();
    position.y += GetHighlightRaise(_highlightStatus, isExit);
    eng::GameObject* highlight = prefabs->Instantiate(prefabs->HlStd, position, 0);
    if (!highlight) return;
    if (auto* renderer = highlight->GetComponentInChildren<eng::MeshComponent>(true)) {
        renderer->SharedMaterial = prefabs->GetHighlightMaterial(material);
    }
    highlight->SetParent(visual->Owner(), true);
    currentHighlight = highlight;
}

void LevelSquare::CreateEffect(const char* particleName, const char* errorPrefix) {
    try {
        // This try covers only the start of the routine; errors after the delay are caught inside
        // the routine.
        if (LevelSquareVisual* visual = Visual.Get()) visual->CreateParticle(particleName, 0.01f);
    } catch (const std::exception& e) {
        eng::Log::Error(std::string(errorPrefix) + e.what());
    }
}

void LevelSquare::CreateEffectSearch() { CreateEffect("EffectSearchTile", "Error creating search effect: "); }

void LevelSquare::CreateEffectSpellTarget() {
    CreateEffect("EffectSpellTarget", "Error creating spell target effect: ");
}

eng::GameObject* LevelSquare::CurrentHighlight() const { return currentHighlight.Get(); }
