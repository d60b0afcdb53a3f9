#pragma once
#include <memory>
#include <string>

// The player's settings, file "gvsettings"/"usrsets". Read so that every member the file lacks is false, 0 or
// null rather than the constructor's value.
class GameSettings {
public:
    bool IsMusicOn = true;
    bool IsSoundOn = true;
    bool IsDiceHidden = false;
    bool IsDiceLongDisplay = false;
    bool IsMovementsFast = false;
    bool IsMovementsSuper = false;
    int ReviewRunCounter = 0;
    int ReviewAnswer = 0;  // 0: not answered yet
    std::string AppLanguage;  // empty: the device language
    int QualityLevel = 1;    // GVConsts::QualitySettings
    int QualityAALevel = 0;  // GVConsts::QualityAASettings
    bool IsGameCameraControlsEnabled = false;
    bool IsEnemyCameraStatic = false;
    std::string GVLReleaseLink;
    std::string GVLTrailerLink;
    std::string GV4ReleaseLink;
    std::string GV4TrailerLink;
    bool IsMoveDiceHidden = false;
    bool IsMoveDiceLongDisplay = false;

    // A new record when the file is missing, holds null or cannot be read (that one is kept as ".damaged").
    static std::shared_ptr<GameSettings> Load();
    // False when the file could not be written (logged; the old file stays).
    bool Save() const;

    // Counts a run and says whether to ask for a review now: on every 10th run until the player answered.
    bool ShouldPromptReview();
    // Stores a non-zero answer, so the prompt never comes again.
    void SetReviewAnswer(int reviewAnswer);
    void SetGV4ReleaseLink(const std::string& url, const std::string& trailerLink);
    bool IsGV4Released() const;
    bool IsEnemyCameraStaticGet() const { return IsEnemyCameraStatic; }
    // AppLanguage when it is one of the five game languages, else empty (unset).
    std::string GetAppLanguage() const;

    template <class V>
    void Fields(V& v) {
        v("IsMusicOn", IsMusicOn);
        v("IsSoundOn", IsSoundOn);
        v("IsDiceHidden", IsDiceHidden);
        v("IsDiceLongDisplay", IsDiceLongDisplay);
        v("IsMovementsFast", IsMovementsFast);
        v("IsMovementsSuper", IsMovementsSuper);
        v("ReviewRunCounter", ReviewRunCounter);
        v("ReviewAnswer", ReviewAnswer);
        v("AppLanguage", AppLanguage);
        v("QualityLevel", QualityLevel);
        v("QualityAALevel", QualityAALevel);
        v("IsGameCameraControlsEnabled", IsGameCameraControlsEnabled);
        v("IsEnemyCameraStatic", IsEnemyCameraStatic);
        v("GVLReleaseLink", GVLReleaseLink);
        v("GVLTrailerLink", GVLTrailerLink);
        v("GV4ReleaseLink", GV4ReleaseLink);
        v("GV4TrailerLink", GV4TrailerLink);
        v("IsMoveDiceHidden", IsMoveDiceHidden);
        v("IsMoveDiceLongDisplay", IsMoveDiceLongDisplay);
    }

private:
    static constexpr const char* PREF_FOLDER = "gvsettings";
    static constexpr const char* PREF_NAME = "usrsets";
};
