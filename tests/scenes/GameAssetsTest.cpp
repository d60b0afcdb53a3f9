/*
 * Checks the shipped assets from two sides. One way starts from the records: characters, cards,
 * achievements and dice give names, and the icon databases or the resource folders must hold a
 * real file for them. The other way starts from the loaded databases and looks for entries that
 * turned into placeholders. Sound names are first gathered in a set shared through the fixture and
 * resolved in one pass afterwards, while music tracks are resolved straight from their constants.
 * The last test builds board pieces from registered templates and inspects the textures on their
 * meshes.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "board/Dungeon01Models.h"
#include "board/LevelHelper.h"
#include "characters/Enemy.h"
#include "characters/Hero.h"
#include "context/AchievementHelper.h"
#include "core/EnumNames.h"
#include "core/GVConsts.h"
#include "TempDataFolder.h"
#include "core/cards/GameCardEquipment.h"
#include "core/cards/GameCardItem.h"
#include "core/cards/GameCardSpell.h"
#include "engine/core/Resources.h"
#include "engine/core/Runtime.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/World.h"
#include "engine/scene3d/MeshComponent.h"
#include "engine/scenes/ObjectTemplates.h"
#include "generator/RoomTemplates.h"
#include "scenes/GameIcons.h"
#include "scenes/MusicTrack.h"

namespace {

using H = GVConsts::HeroesTypes;
using E = GVConsts::EnemiesTypes;

// Every name the game can ask for, gathered from the records that give it: the test fails on the first name
// without its picture or sound under assets/.
struct GameAssets : ::testing::Test {
    TempDataFolder data;
    // Filled through Sound() and read after all the gathering loops have run; as a set it holds a
    // name shared by several characters or cards once, so a lacking file is reported once.
    std::set<std::string> sounds;

    // Runs before each test, so none of them depends on resources or icon databases that an
    // earlier test left loaded.
    void SetUp() override {
        eng::Resources::ClearCache();
        GameIcons::Reload();
    }
    // An empty name means the record has no sound there, so it is dropped here. Were it kept, the
    // later check would try to resolve the bare folder "Sounds/Sfx/" and fail.
    void Sound(const std::string& name) {
        if (!name.empty()) sounds.insert(name);
    }
    // A template because the databases for characters, cards and dice need not share a type; it
    // asks only for GetByImageName and an Icon. Three cases are told apart: no entry for the name,
    // an entry holding a placeholder, and a picture no wider than one pixel. ASSERT_NE guards the
    // dereference below it and leaves only this helper, so the calling loop goes on to the next
    // name.
    template <class Database>
    static void ExpectPicture(const Database& database, const std::string& name) {
        const auto* item = database.GetByImageName(name);
        ASSERT_NE(item, nullptr) << "no picture named " << name;
        EXPECT_FALSE(item->Icon->isPlaceholder) << name;
        EXPECT_GT(item->Icon->width, 1) << name;
    }
};

TEST_F(GameAssets, EveryCharacterCardAchievementAndDiePictureIsShipped) {
    for (H type : EnumMembers<H>()) {
        Hero hero(type);
        ExpectPicture(GameIcons::Characters(), hero.GetIconFileNoPath());
        ExpectPicture(GameIcons::Characters(), hero.GetImageFileNoPath());
        // The same icon is looked up a second way, by its full path through the resource folders,
        // with .png as the sole extension tried. The database checks above use the name without a
        // path, so either lookup can fail alone.
        EXPECT_TRUE(eng::Resources::Resolve(hero.GetIconFile(), {".png"})) << hero.GetIconFile();
    }
    for (E type : EnumMembers<E>()) {
        Enemy enemy(type);
        ExpectPicture(GameIcons::Characters(), enemy.GetIconFileNoPath());
        ExpectPicture(GameIcons::Characters(), enemy.GetImageFileNoPath());
        EXPECT_TRUE(eng::Resources::Resolve(enemy.GetIconFile(), {".png"})) << enemy.GetIconFile();
        // An enemy's own weapon and armour cards, which its information panel shows.
        ExpectPicture(GameIcons::Equipment(), enemy.GetDefaultAttackWeapon()->GetImageFileNameNoPath());
        // Together with the weapon above, this covers the two equipment types that the equipment
        // loop further down leaves out.
        ExpectPicture(GameIcons::Equipment(), enemy.GetDefaultDefenseArmor()->GetImageFileNameNoPath());
    }
    // Achievement icons are looked up among the character pictures, so they have no database of
    // their own here.
    for (const std::string& code : AchievementHelper::GetAllCodes())
        ExpectPicture(GameIcons::Characters(), AchievementHelper::GetAchievementIcon(code));

    using T = GVConsts::EquipCardTypes;
    for (T type : EnumMembers<T>())
        if (type != T::EnemyWeapon && type != T::EnemyArmor) {  // those come from the enemies above
            const GameCardEquipment card(type);
            ExpectPicture(GameIcons::Equipment(), card.GetImageFileNameNoPath());
            // The card details show belts and accessories centred, without their frame.
            using C = GVConsts::EquipCategories;
            // These two categories need two pictures each: a card whose image name is "x" must
            // have both "x" and "x-centred" in the equipment database.
            if (card.EquipmentCategory == C::Belt || card.EquipmentCategory == C::Accessories)
                ExpectPicture(GameIcons::Equipment(), card.GetImageFileNameNoPath() + "-centred");
        }
    for (auto type : EnumMembers<GVConsts::ItemCardTypes>())
        ExpectPicture(GameIcons::Items(), GameCardItem(type, 0).GetImageFileNameNoPath());
    for (auto type : EnumMembers<GVConsts::SpellCardTypes>())
        ExpectPicture(GameIcons::Spells(), GameCardSpell(type).GetImageFileNameNoPath());

    // Three kinds with faces 1 to 6 make 18 pictures. DieFaceName builds the names, so the test
    // follows its naming scheme instead of repeating it.
    for (const char* kind : {"combat", "move", "disarm"})
        for (int face = 1; face <= 6; ++face) ExpectPicture(GameIcons::Dice(), GameIcons::DieFaceName(kind, face));
}

// Walks the loaded entries instead of the names, so it also finds a bad file that no record refers
// to, which the test above would not notice.
TEST_F(GameAssets, EveryIconDatabaseHoldsOnlyRealPictures) {
    // A wrong file in a picture folder (empty, not a PNG) would show as a placeholder.
    auto check = [](const auto& database, const char* what) {
        // Without this an empty database would pass, since the loop below would have nothing to
        // check.
        EXPECT_FALSE(database.items.empty()) << what;
        for (const auto& item : database.items) {
            // Protects the dereferences that follow. Inside the lambda a failure returns from the
            // lambda alone, so the remaining databases are still checked.
            ASSERT_TRUE(item.Icon) << what;
            EXPECT_FALSE(item.Icon->isPlaceholder) << item.Icon->path;
            // A stricter bound than in ExpectPicture: 48 pixels wide passes, 47 fails.
            EXPECT_GE(item.Icon->width, 48) << item.Icon->path << ": too small to read";
        }
    };
    check(GameIcons::Characters(), "characters");
    check(GameIcons::Dice(), "dice");
    check(GameIcons::Equipment(), "equipment");
    check(GameIcons::Items(), "items");
    check(GameIcons::Spells(), "spells");
}

TEST_F(GameAssets, EverySoundAndMusicTrackIsShipped) {
    using Sfx = GVConsts::Sfx;
    // The list holds pointers to the constants, so the strings are not copied into it.
    for (const std::string* name :
         {&Sfx::DefaultSteps, &Sfx::StepsHuman2, &Sfx::StepsHuman3, &Sfx::StepsHuman4,
          &Sfx::StepsHuman5, &Sfx::StepsHuman6, &Sfx::StepsHuman7, &Sfx::StepsMonster1,
          &Sfx::DefaultWeapon, &Sfx::GameHeroExit, &Sfx::GameItemFound, &Sfx::GameLevelFailed,
          &Sfx::GameLevelSuccess, &Sfx::GameSpawnEnemy, &Sfx::GameCoins, &Sfx::GameToast,
          &Sfx::GameSearch, &Sfx::GameSearchArea, &Sfx::GameDisarmTrap, &Sfx::GameEnemySpell})
        Sound(*name);
    // Takes the common character type by reference, so heroes and enemies go through the same
    // getters, and the temporaries passed below live until the call returns. The weapon sound is
    // asked for with both values of its flag because each may give a different name.
    auto characterSounds = [&](const LevelCharacter& character) {
        Sound(character.GetHurtSfx());
        Sound(character.GetDeathSfx());
        Sound(LevelHelper::GetCharStepsSfx(character));
        Sound(character.GetWeaponSfx(true));
        Sound(character.GetWeaponSfx(false));
    };
    for (H type : EnumMembers<H>()) characterSounds(Hero(type));
    for (E type : EnumMembers<E>()) characterSounds(Enemy(type));
    for (auto type : EnumMembers<GVConsts::EquipCardTypes>()) Sound(GameCardEquipment(type).SfxName);
    for (auto type : EnumMembers<GVConsts::SpellCardTypes>()) {
        GameCardSpell spell(type);
        Sound(spell.SfxPreName);
        Sound(spell.SfxPostName);
    }
    // Guards against a check that passes because little was gathered. The fixed list above has 20
    // names, so reaching 31 needs at least 11 more from characters, equipment or spells.
    ASSERT_GT(sounds.size(), 30u);
    // Effects may be .ogg or .wav, whereas the music below is accepted as .ogg alone.
    for (const std::string& name : sounds)
        EXPECT_TRUE(eng::Resources::Resolve("Sounds/Sfx/" + name, {".ogg", ".wav"})) << name;

    using Mu = GVConsts::Musics;
    for (const std::string* track :
         {&Mu::MainMenu, &Mu::EndQuest, &Mu::GameNormalLoop1, &Mu::GameNormalLoop2,
          &Mu::GameNormalLoop3, &Mu::GameCombatLoop1, &Mu::GameCombatLoop2,
          &Mu::GameCombatLoop3, &Mu::GameCombatLoop4, &Mu::GameBoss1, &Mu::GameBoss2,
          &Mu::GameBoss3, &Mu::GameBoss4, &Mu::GameBoss5})
        EXPECT_TRUE(eng::Resources::Resolve(MusicTrack::ClipOf(*track), {".ogg"})) << *track;
}

TEST_F(GameAssets, TheBoardIsDrawnInStoneWoodAndMetal) {
    eng::Runtime runtime;
    // Must come before the loop, which expects the templates to exist and instantiates them by
    // path.
    Dungeon01Models::Register();
    const std::string tiles = "Game/Tileset/Dungeon01/tiles/", items = "Game/Tileset/Dungeon01/items/";
    // A piece of each kind, and the texture its surfaces must carry.
    const std::pair<std::string, const char*> pieces[] = {
        {tiles + "tile001", "Textures/floor-path"},       {tiles + ROOM_TEMPLATES[0].name, "Textures/floor-room"},
        {items + "awall_h_05", "Textures/wall-stone"},    {items + "door01", "Textures/wood-door"},
        {items + "door02", "Textures/metal-plate"},       {items + "chest01", "Textures/wood-chest"},
        {items + "trap_dmg", "Textures/metal-rust"},      {items + "block01", "Textures/floor-stone"},
        {items + "decoration01", "Textures/wood-planks"},
    };
    for (const auto& [path, texture] : pieces) {
        SCOPED_TRACE(path);
        // This stands in the test body itself, so a missing template ends the whole test before
        // Instantiate is called on it.
        ASSERT_TRUE(eng::ObjectTemplates::Exists(path));
        eng::GameObject* piece = eng::Instantiate(path);
        // A piece may carry several materials. All their textures are collected, and the expected
        // one has to be among them; others are allowed.
        std::set<std::string> textures;
        for (auto* mesh : piece->GetComponentsInChildren<eng::MeshComponent>(true)) {
            // Meshes without a material or texture are passed over. A piece with no textured mesh
            // at all still fails, because the set stays empty and the count below is 0.
            if (!mesh->SharedMaterial || mesh->SharedMaterial->TexturePath.empty()) continue;
            textures.insert(mesh->SharedMaterial->TexturePath);
            EXPECT_GT(mesh->SharedMaterial->TextureTiling, 0.0f) << "board textures repeat over the surface";
            EXPECT_FALSE(eng::Resources::LoadPicture(mesh->SharedMaterial->TexturePath).isPlaceholder);
        }
        EXPECT_TRUE(textures.count(texture)) << texture;
        // Each piece is removed before the next is built, so they do not pile up in the world.
        eng::Destroy(piece);
    }
}

} // namespace
