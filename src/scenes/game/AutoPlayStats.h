#pragma once
#include <cstdio>
#include <map>
#include <string>
#include <utility>

// What one automatic play of a level came to, and the statistics kept while it ran: the balancing figures of
// the heroes' and monsters' dice, hero falls (automatic play revives a fallen hero) and kills by enemy name.
struct AutoPlayStats {
    // StartFailed: the level never came into play (its start failed), so nothing was played.
    enum class Outcomes { Running, ExitReached, LevelFailed, NoPath, NoExit, TurnLimit, StartFailed };

    bool Finished = false;
    Outcomes Outcome = Outcomes::Running;
    int Turns = 0;
    int HeroesExited = 0;
    int HeroesPlaying = 0;  // heroes still on the board when the level ended
    int Gold = 0;
    int Kills = 0;

    float XASHeroAtk = 0, XASHeroDef = 0, XASMonsterCount = 0;
    float XASMonsterAtkMin = 0, XASMonsterAtkMax = 0, XASMonsterAtkAvg = 0, XASMonsterAtkSum = 0;
    float XASMonsterDefMin = 0, XASMonsterDefMax = 0, XASMonsterDefAvg = 0, XASMonsterDefSum = 0;
    float XASHeroDeaths = 0;
    std::map<std::string, int> XASKilledEnemies;
    // Attack and defence dice of every monster fought, by character id, as first met.
    std::map<std::string, std::pair<int, int>> MonstersFought;

    static const char* OutcomeName(Outcomes outcome) {
        switch (outcome) {
            case Outcomes::Running: return "running";
            case Outcomes::ExitReached: return "exit reached";
            case Outcomes::LevelFailed: return "level failed";
            case Outcomes::NoPath: return "no path";
            case Outcomes::NoExit: return "no exit";
            case Outcomes::TurnLimit: return "turn limit";
            case Outcomes::StartFailed: return "start failed";
        }
        return "unknown";
    }

    // The one result line printed at the end of an automatic play.
    std::string Line() const {
        return std::string("autoplay: ") + OutcomeName(Outcome) + ", turns " + std::to_string(Turns) + ", heroes " +
               std::to_string(HeroesExited) + " exited " + std::to_string(HeroesPlaying) + " on board, falls " +
               std::to_string(static_cast<int>(XASHeroDeaths)) + ", gold " + std::to_string(Gold) + ", kills " +
               std::to_string(Kills);
    }

    // The balancing figures, logged after the result line.
    std::string StatsLine() const {
        auto number = [](float value) {
            char text[32];
            std::snprintf(text, sizeof text, "%.2f", static_cast<double>(value));
            return std::string(text);
        };
        std::string line = "autoplay stats: hero atk " + number(XASHeroAtk) + " def " + number(XASHeroDef) +
                           ", monsters " + std::to_string(static_cast<int>(XASMonsterCount)) + " atk " +
                           number(XASMonsterAtkMin) + ".." + number(XASMonsterAtkMax) + " avg " +
                           number(XASMonsterAtkAvg) + " sum " + number(XASMonsterAtkSum) + " def " +
                           number(XASMonsterDefMin) + ".." + number(XASMonsterDefMax) + " avg " +
                           number(XASMonsterDefAvg) + " sum " + number(XASMonsterDefSum) + ", killed";
        if (XASKilledEnemies.empty()) line += " none";
        for (const auto& [name, count] : XASKilledEnemies) line += " " + name + " " + std::to_string(count);
        return line;
    }
};
