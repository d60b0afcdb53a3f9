#pragma once
#include <map>
#include <string>

// What one automatic play of a level came to, and the statistics kept while it ran: the balancing figures of
// the heroes' and monsters' dice, hero deaths and kills by enemy name.
struct AutoPlayStats {
    enum class Outcomes { Running, ExitReached, LevelFailed, NoPath, NoExit, TurnLimit };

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

    static const char* OutcomeName(Outcomes outcome) {
        switch (outcome) {
            case Outcomes::Running: return "running";
            case Outcomes::ExitReached: return "exit reached";
            case Outcomes::LevelFailed: return "level failed";
            case Outcomes::NoPath: return "no path";
            case Outcomes::NoExit: return "no exit";
            case Outcomes::TurnLimit: return "turn limit";
        }
        return "unknown";
    }

    // The one result line printed at the end of an automatic play.
    std::string Line() const {
        return std::string("autoplay: ") + OutcomeName(Outcome) + ", turns " + std::to_string(Turns) + ", heroes " +
               std::to_string(HeroesExited) + " exited " + std::to_string(HeroesPlaying) + " on board, deaths " +
               std::to_string(static_cast<int>(XASHeroDeaths)) + ", gold " + std::to_string(Gold) + ", kills " +
               std::to_string(Kills);
    }
};
