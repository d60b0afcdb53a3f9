"""The pictures of the equipment, item and spell cards, and the stat and category icons."""
import things as t
from faces import bust
from style import col

EQUIP_BG, ITEM_BG = "#5a4630", "#38522e"
SPELL_BG = {"fire": "#7a2a14", "water": "#1e4a7a", "air": "#4a6a86", "nature": "#2e5a22", "poison": "#3e5a1a",
            "barbarian": "#6a3a1a", "dwarf": "#5a4a3a", "evoker": "#4a2a6a", "druid": "#3a5a2a",
            "assassin": "#2a2a3a", "paladin": "#6a5a2a", "enemy": "#3a1a2a", "others": "#3a4a5a"}

# Equipment: card name (lower-case category and type) -> drawing.
EQUIPMENT = {
    "weapon-weapondefbarbarian": lambda s: t.sword(s, broad=1.3, long=1.05, grip="#5a3a20"),
    "weapon-weapondefdwarf": lambda s: t.axe(s),
    "weapon-weapondefwizard": lambda s: t.wand(s, gem="fire"),
    "weapon-weapondefpaladin": lambda s: t.sword(s, hilt="silver", gem="cyan"),
    "weapon-weapondefdruid": lambda s: t.wand(s, gem="poison", crook=True),
    "weapon-weapondefassassin": lambda s: t.dagger(s),
    "weapon-weapondefevoker": lambda s: t.wand(s, gem="pink"),
    "weapon-weapondefwarmage": lambda s: t.wand(s, gem="purple", wood="dark_metal"),
    "armor-armordefbarbarian": lambda s: t.armour(s, "light", "fur", trim="leather"),
    "armor-armordefdwarf": lambda s: t.armour(s, "heavy", "metal", trim="gold"),
    "armor-armordefwizard": lambda s: t.armour(s, "magic", "blue"),
    "armor-armordefpaladin": lambda s: t.armour(s, "heavy", "steel", trim="white"),
    "armor-armordefdruid": lambda s: t.armour(s, "magic", "#4a7a34", trim="wood"),
    "armor-armordefassassin": lambda s: t.armour(s, "light", "#3a3a44", trim="#7a1a1a"),
    "armor-armordefevoker": lambda s: t.armour(s, "magic", "purple"),
    "armor-armordefwarmage": lambda s: t.armour(s, "light", "red", trim="gold"),
    "weapon-sword1": lambda s: t.sword(s, hilt="metal"),
    "weapon-sword2": lambda s: t.sword(s, hilt="gold", long=1.08),
    "weapon-sword3": lambda s: t.sword(s, hilt="gold", long=1.12, broad=1.2, gem="red"),
    "weapon-hammer1": lambda s: t.hammer(s),
    "weapon-hammer2": lambda s: t.hammer(s, head="steel", big=1.2, haft="dark_metal"),
    "weapon-axe1": lambda s: t.axe(s),
    "weapon-axe2": lambda s: t.axe(s, head="steel", double=True),
    "weapon-axe3": lambda s: t.axe(s, head="gold", double=True, haft="dark_metal"),
    "weapon-spear1": lambda s: t.spear(s),
    "weapon-spear2": lambda s: t.spear(s, head="gold", wings=True),
    "weapon-blade1": lambda s: t.dagger(s, hilt="metal"),
    "weapon-blade2": lambda s: t.dagger(s, curved=True, hilt="gold"),
    "weapon-wand1": lambda s: t.wand(s, gem="holy"),
    "weapon-wand2": lambda s: t.wand(s, gem="poison", wood="#5a3a5a"),
    "weapon-wand3": lambda s: t.wand(s, gem="cyan", wood="silver"),
    "weapon-blacksword": lambda s: t.sword(s, blade="#3a3440", hilt="red", long=1.12, broad=1.2, gem="red"),
    "weapon-dwarvenhammer": lambda s: t.hammer(s, head="gold", haft="dark_metal", big=1.25),
    "weapon-bladeofimmortals": lambda s: t.sword(s, blade="#e8f4ff", hilt="gold", long=1.15, gem="cyan"),
    "armor-armor_l1": lambda s: t.armour(s, "light", "leather", trim="#5a3a20"),
    "armor-armor_h1": lambda s: t.armour(s, "heavy", "steel", trim="gold"),
    "armor-armor_m1": lambda s: t.armour(s, "magic", "#2a6a6a", trim="silver"),
    "shield-shield1": lambda s: t.shield(s),
    "helmet-helmet_h1": lambda s: t.helmet(s, "heavy", "steel"),
    "helmet-helmet_m1": lambda s: t.helmet(s, "magic", "purple"),
    "belt-belt_h1": lambda s: t.belt(s),
    "accessories-accessories1": lambda s: t.ring(s, gem="red"),
    "accessories-accessories2": lambda s: (t.ring(s, metal="silver", gem="green"), t.star(s, 96, 30, 12, "yellow")),
    "accessories-accessories3": lambda s: t.boots(s, wings=True),
    "accessories-accessories4": lambda s: t.amulet(s, gem="gold"),
    "accessories-accessories5": lambda s: t.amulet(s, gem="red"),
    "accessories-lightrune": lambda s: (t.rune_circle(s, "holy"), t.star(s, 64, 64, 22, "white")),
    "weapon-enemyweapon": lambda s: t.club(s),
    "armor-enemyarmor": lambda s: t.armour(s, "light", "#5a4a3a", trim="rust"),
}


def _up(draw, colour="green"):
    return lambda s: (draw(s), t.arrow_up(s, 98, 98, colour, 0.9))


ITEMS = {
    "AddLifePointsA": lambda s: t.potion(s, "red"),
    "AddLifePointsB": lambda s: (t.potion(s, "red", big=True), t.heart(s, 98, 96, 0.35)),
    "DoubleAttack": lambda s: (t.cross_swords(s), t.star(s, 98, 98, 14, "orange")),
    "DoubleMovement": lambda s: t.boots(s, colour="#3a6a9a", wings=True),
    "IncreaseAttackTurnA": _up(lambda s: t.potion(s, "orange", shape="flask")),
    "IncreaseAttackTurnB": _up(lambda s: t.sword(s, long=0.9, hilt="gold")),
    "IncreaseDefenseTurnA": _up(lambda s: t.potion(s, "blue", shape="flask"), "cyan"),
    "IncreaseDefenseTurnB": _up(lambda s: t.shield(s, colour="#2a5a8a"), "cyan"),
    "GoldChest": lambda s: t.chest(s, open_=True),
    "GoldPurse": lambda s: t.purse(s),
    "EmptyChest": lambda s: t.chest(s, open_=True, gold=False),
    "SpawnMonster": lambda s: (t.rune_circle(s, "red"), t.skull(s, 64, 60, 0.8)),
}


def _creature(kind, circle="#d040ff"):
    """A summoned or shape-changed creature over a rune circle."""
    from characters import ENEMIES, draw

    def d(s):
        t.rune_circle(s, circle)
        s.group("translate(19 16) scale(0.7)", lambda s: draw(s, ENEMIES[kind]))
    return d


def _toxic(s):
    for x, y, r in ((44, 70, 24), (80, 66, 26), (62, 50, 22), (64, 82, 22)):
        s.circle(x, y, r, "poison")
    t.skull(s, 64, 66, 0.5, bone="#e0f0c0")


SPELLS = {
    "Fire1": lambda s: (s.group("rotate(-135 64 64)", lambda s: t.flame(s, 64, 70, 0.9, outer="yellow", inner="white")),
                        s.circle(78, 50, 26, "fire"), s.circle(72, 44, 14, "yellow", outline=1.5)),
    "Fire2": lambda s: t.flame(s, 64, 66, 1.0),
    "Fire3": lambda s: (t.flame(s, 64, 70, 0.8), t.sword(s, long=0.8, angle=0)),
    "Water1": lambda s: (t.shield(s, colour="#3a8ac8", rim="ice", emblem="white"), t.drop(s, 64, 70, 0.5, "ice")),
    "Water2": lambda s: [t.drop(s, x, y, 0.55, "#4aa0e0") for x, y in ((40, 50), (86, 44), (62, 86))],
    "Water3": lambda s: (t.swirl(s, "#4aa0e0"), t.arrow_up(s, 64, 64, "white", 0.9)),
    "Air1": lambda s: (t.swirl(s, "#dde8f0", 0.8), t.arrow_up(s, 64, 40, "white", 1.0)),
    "Air2": lambda s: (t.swirl(s, "#dde8f0"), t.sword(s, long=0.7, angle=30)),
    "Air3": lambda s: (t.swirl(s, "#b8c8d8"), t.bolt(s, "yellow", k=0.6)),
    "Nature1": lambda s: (t.shield(s, colour="wood", rim="#5a3a1a", emblem="green"),
                          t.leaf(s, 64, 64, 0.6, 20)),
    "Nature2": lambda s: (s.path("M16 44 Q64 4 112 44 L100 58 Q64 30 28 58 Z", "#8a3a2a"),
                          s.path("M16 84 Q64 124 112 84 L100 70 Q64 98 28 70 Z", "#8a3a2a"),
                          [s.poly([(x, 50 - abs(x - 64) * 0.25), (x + 6, 68), (x + 12, 50 - abs(x - 58) * 0.25)], "white",
                                  outline=1.5) for x in (30, 46, 62, 78)],
                          [s.poly([(x, 78 + abs(x - 64) * 0.25), (x + 6, 60), (x + 12, 78 + abs(x - 58) * 0.25)], "white",
                                  outline=1.5) for x in (38, 54, 70, 86)]),
    "Nature3": lambda s: (s.circle(64, 64, 48, None, outline=False, extra='fill="%s"' % s.glow("#9af07a")),
                          [t.leaf(s, 64, 34, 1.0, 0, "#5aa83a"), t.leaf(s, 38, 80, 1.0, -120, "#5aa83a"),
                           t.leaf(s, 90, 80, 1.0, 120, "#5aa83a")], t.star(s, 64, 66, 14, "white")),
    "Poison1": lambda s: (t.skull(s, 64, 58, 0.9, bone="#c0e0a0"), t.bolt(s, "poison", 30, 30, 0.35)),
    "Poison2": _toxic,
    "Poison3": lambda s: (t.drop(s, 64, 68, 1.0, "poison"), t.drop(s, 96, 96, 0.35, "poison")),
    "Barbarian1": lambda s: (t.heart(s, 64, 64, 1.0, "#8a1a1a"), t.axe(s, angle=20)),
    "Barbarian2": lambda s: (s.circle(64, 64, 46, None, outline=False, extra='fill="%s"' % s.glow("orange")),
                             bust(s, dict(skin="tan", hair=("#b8542a", "wild"), eyes="angry", mouth="grin",
                                          body="fur", body_kind="fur", size=0.9))),
    "Dwarf1": lambda s: (t.chest(s, wood="dark_metal", band="gold"), t.hammer(s, angle=30)),
    "Dwarf2": lambda s: (t.shield(s, colour="stone", rim="#5a5a5a", emblem="gold", kind="round")),
    "Evoker1": _creature("evo_troll"),
    "Evoker2": _creature("evo_minotaur"),
    "Evoker3": _creature("evo_golem"),
    "Druid1": _creature("transf_wolf", "green"),
    "Druid2": _creature("transf_leopard", "yellow"),
    "Druid3": _creature("transf_lizard", "orange"),
    "Assassin1": lambda s: (s.circle(64, 64, 44, None, outline=False, extra='fill="%s"' % s.glow("red")),
                            t.dagger(s, angle=-30), t.dagger(s, angle=30, curved=True)),
    "Assassin2": lambda s: (t.hammer(s, angle=-20), [t.star(s, x, y, 10, "yellow") for x, y in ((30, 36), (98, 30), (96, 96))]),
    "Paladin1": lambda s: (s.circle(64, 64, 46, None, outline=False, extra='fill="%s"' % s.glow("holy")),
                           t.hand(s, "skin")),
    "Paladin2": lambda s: (s.circle(64, 64, 50, None, outline=False, extra='fill="%s"' % s.glow("holy")),
                           t.star(s, 64, 64, 40, "holy", points=8), t.heart(s, 64, 66, 0.4, "red")),
    "Paladin3": lambda s: (s.circle(64, 64, 50, None, outline=False, extra='fill="%s"' % s.glow("holy")),
                           t.shield(s, colour="white", rim="gold", emblem="gold")),
    "Chaos1": lambda s: (t.rune_circle(s, "red"), t.helmet(s, "heavy", "#3a3a46")),
    "Chaos2": lambda s: (t.shield(s, colour="#4a2a4a", rim="#3a3a3a", emblem="#6a4a6a"),
                         t.bolt(s, "purple", k=0.7)),
    "Chaos3": lambda s: (s.circle(64, 64, 46, None, outline=False, extra='fill="%s"' % s.glow("purple")),
                         t.cross_swords(s)),
    "Chaos4": lambda s: (t.hand(s, "zombie", 64, 74), t.skull(s, 98, 30, 0.3)),
    "Chaos5": lambda s: (t.drop(s, 64, 70, 1.0, "#a01020"), t.dagger(s, angle=35)),
    "Chaos6": lambda s: (t.sword(s, blade="#6a6a70", angle=-20), t.arrow_up(s, 92, 92, "red", -0.9)),
    "Chaos7": lambda s: (t.flame(s, 64, 66, 0.9, outer="#a01020", inner="orange"), t.sword(s, long=0.8, angle=20)),
    "ReturnToNormalForm": lambda s: (t.swirl(s, "holy"), bust(s, dict(skin="skin", hair=("#5a3a20", "short"),
                                                                      body="blue", size=0.6))),
}

# Stat and effect icons that the panels show beside numbers.
STATS = {
    "attack": lambda s: t.sword(s, long=1.0),
    "defense": lambda s: t.shield(s),
    "movement": lambda s: t.boots(s),
    "health": lambda s: t.heart(s, 64, 66, 1.0),
    "mana": lambda s: t.drop(s, 64, 70, 1.2, "#4a7ae0"),
    "gold": lambda s: t.coins(s, 58, 90, 6),
    "turns": lambda s: (s.circle(64, 64, 40, "white"), s.line(64, 64, 64, 36, width=5), s.line(64, 64, 84, 70, width=5)),
    "items": lambda s: t.purse(s),
    "range": lambda s: (s.circle(64, 64, 40, None, outline=False, extra='stroke="%s" stroke-width="6"' % col("red")),
                        s.circle(64, 64, 22, None, outline=False, extra='stroke="%s" stroke-width="6"' % col("red")),
                        s.circle(64, 64, 8, "red")),
    "diagonal": lambda s: s.group("rotate(45 64 64)", lambda s: t.arrow_up(s, 64, 62, "yellow", 1.6)),
    "backstab": lambda s: (t.dagger(s, angle=150), t.star(s, 92, 36, 12, "red")),
    "luck": lambda s: (t.leaf(s, 50, 50, 0.5, -45), t.leaf(s, 78, 50, 0.5, 45), t.leaf(s, 50, 78, 0.5, 225),
                       t.leaf(s, 78, 78, 0.5, 135)),
    "skipturn": lambda s: [t.star(s, x, y, 14, "yellow") for x, y in ((40, 50), (88, 46), (64, 88))],
    "poison": lambda s: t.drop(s, 64, 70, 1.1, "poison"),
    "stun": lambda s: (t.swirl(s, "yellow"),),
    "magicimmune": lambda s: (t.shield(s, colour="purple", rim="silver", emblem="cyan"),),
    "trap": lambda s: (s.path("M20 96 L108 96 L96 80 L32 80 Z", "metal"),
                       [s.poly([(x, 80), (x + 6, 40), (x + 12, 80)], "steel") for x in range(30, 96, 14)]),
    "search": lambda s: (s.circle(54, 54, 30, "#bfe0f0"), s.circle(54, 54, 30, None, outline=False,
                         extra='stroke="%s" stroke-width="8"' % col("gold")),
                         s.rect(74, 78, 14, 40, "wood", r=4, extra='transform="rotate(-45 81 98)"')),
    "spells": lambda s: (t.rune_circle(s, "purple"), t.star(s, 64, 64, 20, "white")),
    "endturn": lambda s: (s.circle(64, 64, 40, "green"), s.poly([(52, 40), (88, 64), (52, 88)], "white")),
    "exit": lambda s: (s.rect(36, 20, 56, 92, "#1a1a1a", r=4), s.rect(40, 24, 48, 88, "wood", r=2),
                       t.arrow_up(s, 64, 66, "green", 1.0)),
    "dead": lambda s: t.skull(s, 64, 60, 1.0),
    "kills": lambda s: (t.cross_swords(s), t.skull(s, 64, 92, 0.45)),
    "assists": lambda s: (t.hand(s, "skin", 44, 70), t.hand(s, "tan", 84, 70)),
    "followhero": lambda s: (s.ellipse(64, 64, 46, 28, "white"), s.circle(64, 64, 18, "blue"), s.circle(64, 64, 8, "black")),
}

# Category icons: equipment categories and spell categories.
EQUIP_CATEGORIES = {
    "weapon": lambda s: t.sword(s), "armor": lambda s: t.armour(s, "heavy", "steel"),
    "shield": lambda s: t.shield(s), "helmet": lambda s: t.helmet(s, "heavy", "steel"),
    "belt": lambda s: t.belt(s), "accessories": lambda s: t.ring(s),
}
SPELL_CATEGORIES = {
    "fire": lambda s: t.flame(s, 64, 66, 0.9), "water": lambda s: t.drop(s, 64, 70, 1.2, "#4aa0e0"),
    "air": lambda s: t.swirl(s, "#dde8f0"), "nature": lambda s: t.leaf(s, 64, 64, 1.2, 30),
    "poison": lambda s: t.skull(s, 64, 60, 0.9, bone="#c0e0a0"), "barbarian": lambda s: t.axe(s),
    "dwarf": lambda s: t.hammer(s), "paladin": lambda s: t.shield(s, colour="white", emblem="gold"),
    "druid": lambda s: t.leaf(s, 64, 64, 1.0, -20, "#4a8a2a"), "assassin": lambda s: t.dagger(s),
    "evoker": lambda s: t.rune_circle(s, "#d040ff"), "enemy": lambda s: t.skull(s, 64, 60, 1.0),
    "others": lambda s: t.star(s, 64, 64, 36, "yellow"),
}
