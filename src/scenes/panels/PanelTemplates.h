#pragma once

// The object templates of the shared panels, built in code and registered by resource path, so the scenes and
// the lists that make one element per record instantiate them by name.
class PanelTemplates {
public:
    PanelTemplates() = delete;

    // Registers every template; later calls do nothing.
    static void Register();
};
