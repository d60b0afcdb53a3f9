"""The heroes and the enemies as busts: every class and kind told apart by headgear, face, colour and size."""
from faces import beast, bust

HERO_BG = "#2c4a72"

HEROES = {
    "barbarian": dict(skin="tan", hair=("#b8542a", "wild"), beard=("#b8542a", "full"), gear=("horned_helm", "metal"),
                      body="fur", body_kind="fur", trim="#6a4a30", eyes="angry", weapon="axe", shoulders=1.15),
    "dwarf": dict(skin="ruddy", beard=("#7a4a22", "braided"), gear=("dwarf_helm", "steel"), body="metal",
                  body_kind="armor", trim="gold", head="wide", nose="big", shoulders=1.1, weapon="axe"),
    "wizard": dict(skin="skin", beard=("#eeeeee", "long"), gear=("wizard_hat", "blue"), body="blue", body_kind="robe",
                   brow_colour="#dddddd", weapon="staff"),
    "paladin": dict(skin="skin", gear=("great_helm", "steel"), body="steel", body_kind="tabard", trim="white",
                    cloak="blue", weapon="sword", shoulders=1.1, eyes="closed"),
    "evoker": dict(skin="#c9a0a0", gear=("hood", "purple"), body="purple", body_kind="robe", trim="gold",
                   eyes="glow", eye_colour="#d070ff", face_shadow=0.35, mouth=None),
    "druid": dict(skin="skin", beard=("#6a4a2a", "full"), gear=("antler_hood", "#4a7a34"), body="#5a7a34",
                  body_kind="robe", trim="#8a5a32", eye_colour="#3a7a3a", weapon="staff"),
    "assassin": dict(skin="tan", gear=("mask_hood", "#3a3a44"), body="#2e2e36", body_kind="plain",
                     cloak="#7a1a1a", eyes="angry", mouth=None, nose=None, face_shadow=0.25, weapon="sword"),
    "warmage": dict(skin="skin", hair=("#2a2020", "short"), gear=("circlet", "gold"), gem="orange", body="red",
                    body_kind="armor", trim="gold", eyes="glow", eye_colour="orange", cloak="#7a2a10", weapon="staff"),
}

ENEMY_BG, EVOKED_BG, BOSS_BG = "#5e2626", "#24545a", "#4a2660"

# kind: (bust spec or beast, badge colour)
ENEMIES = {
    "goblin_warrior": (dict(skin="goblin", head="small", ears="long", eyes="angry", eye_colour="yellow", mouth="teeth",
                            nose="big", gear=("cap", "leather"), body="leather", body_kind="plain", size=0.85,
                            weapon="club"), ENEMY_BG),
    "goblin_archer": (dict(skin="goblin", head="small", ears="long", eyes="angry", eye_colour="yellow", mouth="grin",
                           nose="big", gear=("hood", "#5a6a2a"), body="#5a6a2a", size=0.85, weapon="bow"), ENEMY_BG),
    "skeleton_warrior": (dict(skin="bone", head="skull", eyes="sockets", eye_colour="cyan", nose="holes", mouth="jaw",
                              neck=False, gear=("rusty_helm", "rust"), body="rust", body_kind="bones", weapon="sword"),
                         ENEMY_BG),
    "orc_warrior": (dict(skin="orc", head="wide", ears="pointed", eyes="angry", eye_colour="red", mouth="tusks",
                         nose="big", gear=("spiked_helm", "dark_metal"), body="dark_metal", body_kind="armor",
                         trim="rust", shoulders=1.2, weapon="axe"), ENEMY_BG),
    "orc_archer": (dict(skin="orc", head="wide", ears="pointed", eyes="angry", eye_colour="red", mouth="tusks",
                        nose="big", gear=("bandana", "red"), body="leather", body_kind="fur", weapon="bow"), ENEMY_BG),
    "deadwarrior": (dict(skin="zombie", eyes="glow", eye_colour="#80ff60", mouth="jaw", nose="holes",
                         gear=("rusty_helm", "#6a6a60"), body="#4a4a40", body_kind="armor", trim="rust",
                         weapon="sword"), ENEMY_BG),
    "troll_warrior": (dict(skin="troll", head="long", ears="pointed", eyes="angry", mouth="tusks", nose="big",
                           hair=("#3a4a3a", "wild"), body="fur", body_kind="fur", size=1.12, shoulders=1.25,
                           weapon="club"), ENEMY_BG),
    "troll_wizard": (dict(skin="troll", head="long", ears="pointed", eyes="glow", eye_colour="cyan", mouth="tusks",
                          nose="big", gear="skull_hat", body="#3a5a6a", body_kind="robe", trim="bone", size=1.08,
                          weapon="staff"), ENEMY_BG),
    "ifrit": (dict(skin="ifrit", hair=("fire", "flames"), eyes="glow", eye_colour="yellow", mouth="fangs", nose=None,
                   body="#c04a10", body_kind="plain", brows=False, shoulders=1.1), ENEMY_BG),
    "helldog": ("dog", dict(skin="#6a2a22", eye_colour="orange"), ENEMY_BG),
    "darkknight": (dict(skin="#444", gear=("great_helm", "#3a3a46"), visor_glow="red", crest="red", eyes=None,
                        mouth=None, nose=None, body="#33333d", body_kind="armor", trim="#5a5a6a", cloak="#5a1010",
                        weapon="sword", shoulders=1.15), ENEMY_BG),
    "ogre": (dict(skin="ogre", head="wide", ears="round", eyes="angry", nose="big", mouth="tusks", body="leather",
                  body_kind="fur", size=1.3, shoulders=1.4, weapon="club"), ENEMY_BG),
    "skeleton_wizard": (dict(skin="bone", head="skull", eyes="sockets", eye_colour="#c070ff", nose="holes",
                             mouth="jaw", neck=False, gear=("hood", "#4a2a6a"), body="#4a2a6a", body_kind="robe",
                             trim="bone", weapon="staff"), ENEMY_BG),
    "cyclops": (dict(skin="#c8a070", head="wide", ears="round", eyes="one", mouth="teeth", nose="big",
                     body="fur", body_kind="fur", size=1.2, shoulders=1.3, weapon="club"), ENEMY_BG),
    "chaos_lord": (dict(skin="chaos", eyes="glow", eye_colour="#ff4040", mouth="fangs", gear=("big_horns", "#2a1a2a"),
                        body="#2a1a3a", body_kind="armor", trim="purple", cloak="#3a0a3a", weapon="sword",
                        shoulders=1.2), ENEMY_BG),
    "daemon": (dict(skin="demon", ears="pointed", eyes="glow", eye_colour="yellow", mouth="fangs", nose=None,
                    gear=("horns", "#2a1a1a"), body="#6a1a10", body_kind="plain", shoulders=1.15), ENEMY_BG),
    "evo_troll": (dict(skin="#7ac0c8", head="long", ears="pointed", eyes="glow", eye_colour="white", mouth="tusks",
                       nose="big", hair=("#3a8a9a", "wild"), body="#3a6a7a", body_kind="fur", size=1.12,
                       shoulders=1.25), EVOKED_BG),
    "evo_minotaur": ("bull", dict(skin="bull", eye_colour="cyan", size=1.05), EVOKED_BG),
    "evo_golem": ("golem", dict(skin="stone", eye_colour="cyan"), EVOKED_BG),
    "transf_wolf": ("wolf", dict(skin="fur_grey", eye_colour="yellow"), EVOKED_BG),
    "transf_leopard": ("leopard", dict(skin="leopard"), EVOKED_BG),
    "transf_lizard": ("lizard", dict(skin="lizard"), EVOKED_BG),
}

# Monsters that achievements show besides the kinds on the board.
TROPHIES = {
    "pighead": (dict(skin="pig", head="wide", ears="pointed", eyes="angry", nose="pig", mouth="tusks",
                     gear=("cap", "dark_metal"), body="leather", body_kind="fur"), ENEMY_BG),
    "sorceress": (dict(skin="#e8c0b0", hair=("#3a1a3a", "long"), gear=("tiara", "silver"), eyes="glow",
                       eye_colour="#c060ff", body="purple", body_kind="robe", trim="silver"), ENEMY_BG),
    "demon": (dict(skin="#e0602a", ears="pointed", eyes="glow", eye_colour="#ffe040", mouth="fangs",
                   gear=("bull_horns", "#2a1a1a"), body="#7a2a10", shoulders=1.2), ENEMY_BG),
    "demonfit1": (dict(skin="demon", eyes="glow", eye_colour="orange", mouth="fangs", gear=("spiked_helm", "#2a1a1a"),
                       body="#2a1a1a", body_kind="armor", trim="#7a1a10", shoulders=1.2), ENEMY_BG),
    "ghoul": (dict(skin="ghoul", head="long", ears="pointed", eyes="sockets", eye_colour="yellow", mouth="fangs",
                   nose="holes", hair=("#6a6a5a", "wild"), body="#4a4a40"), ENEMY_BG),
    "spider": ("spider", dict(skin="spider"), ENEMY_BG),
    "demolisher": (dict(skin="#5a5a66", gear=("great_helm", "#6a5a4a"), visor_glow="orange", crest="rust", eyes=None,
                        mouth=None, nose=None, body="#5a4a3a", body_kind="armor", trim="rust", size=1.25,
                        shoulders=1.5, weapon="club"), ENEMY_BG),
    "witch": (dict(skin="witch", nose="big", eyes="angry", eye_colour="yellow", mouth="grin",
                   hair=("#2a2a2a", "long"), gear=("witch_hat", "black"), body="#2a2a3a", body_kind="robe",
                   trim="purple"), ENEMY_BG),
    "destroyer": ("golem", dict(skin="#6a6a78", eye_colour="red", size=1.1), ENEMY_BG),
    "boss_warchief": (dict(skin="orc", head="wide", ears="pointed", eyes="angry", eye_colour="red", mouth="tusks",
                           nose="big", gear="headdress", body="fur", body_kind="fur", shoulders=1.3, size=1.05,
                           weapon="axe"), BOSS_BG),
    "boss_savage": (dict(skin="troll", head="long", ears="pointed", eyes="glow", eye_colour="red", mouth="tusks",
                         gear="bone_mask", body="fur", body_kind="bones", shoulders=1.3, size=1.12, weapon="club"),
                    BOSS_BG),
    "boss_necromancer": (dict(skin="bone", head="skull", eyes="sockets", eye_colour="#60ff80", nose="holes",
                              mouth="jaw", neck=False, gear=("crown", "#8a8a70"), body="#1a3a2a", body_kind="robe",
                              trim="bone", cloak="#0a2a1a", weapon="staff"), BOSS_BG),
    "boss_dark_lord": (dict(skin="#444", gear=("great_helm", "#2a2a36"), visor_glow="#ff3030", crest="gold",
                            eyes=None, mouth=None, nose=None, body="#22222c", body_kind="armor", trim="gold",
                            cloak="#6a0a0a", weapon="sword", shoulders=1.25,
                            extras=[lambda s: [s.poly([(64 + k * 24, 30), (64 + k * 40, 4), (64 + k * 30, 36)],
                                                      "gold") for k in (-1, 1)]]), BOSS_BG),
    "boss_death": (dict(skin="bone", head="skull", eyes="sockets", eye_colour="#80c0ff", nose="holes", mouth="jaw",
                        neck=False, gear=("reaper_hood", "#1a1a22"), body="#1a1a22", weapon="scythe"), BOSS_BG),
}


def draw(s, entry):
    """Draws an enemy or trophy entry (its spec or beast) into the 128 box."""
    if isinstance(entry[0], str):
        beast(s, entry[0], entry[1])
    else:
        bust(s, entry[0])
