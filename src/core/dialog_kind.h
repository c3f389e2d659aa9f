#pragma once

namespace tovrek {

// The dialogs that UnloadForms closes.
enum class DialogKind { Browser, Options, Users, ItemEditor, ParametersPrompt, SavedItems, StartLogo, RefreshRate, Count };

// UnloadForms arguments.
enum class UnloadWhich { AllDialogs = 0, StartLogo = 1, ParametersPrompt = 2, EndOfProgram = 3, Users = 4 };

}  // namespace tovrek
