// Every help page and anchor the program opens, in one table, so that the
// shipped Help folder can be checked against it.
#pragma once

#include <iterator>

namespace tovrek {

// A page name (the file Help\<page>.htm) and an anchor ("#013") or "".
// An empty page is no help.
struct HelpTopic {
  const char* page;
  const char* anchor;
};

namespace help_topic {
inline constexpr HelpTopic None{"", ""};
// The pages' own start, with the first steps and links to the rest; the
// options dialog's home-page button opens it.
inline constexpr HelpTopic StartPage{"index", ""};

inline constexpr HelpTopic ItemEditor{"001", ""};
inline constexpr HelpTopic BrowseProgram{"001", "#005"};
inline constexpr HelpTopic BrowseIcon{"001", "#006"};
inline constexpr HelpTopic BrowseSound{"001", "#007"};
inline constexpr HelpTopic BrowseFolder{"001", "#008"};
inline constexpr HelpTopic Parameters{"001", "#013"};

// The options dialog by its tabs 1 to 5.
inline constexpr HelpTopic OptionsTabs[] = {{"002", "#001"}, {"002", "#006"}, {"002", "#009"}, {"002", "#010"},
                                            {"002", "#013"}};
inline constexpr HelpTopic SavedItemsFromBar{"002", "#005"};
inline constexpr HelpTopic BrowsePointer{"002", "#007"};
inline constexpr HelpTopic BrowseBarPicture{"002", "#008"};
inline constexpr HelpTopic BrowseShutDownProgram{"002", "#009"};
inline constexpr HelpTopic BrowseLanguage{"002", "#011"};

inline constexpr HelpTopic CommandMenu{"003", ""};
inline constexpr HelpTopic RefreshRate{"003", "#006"};
inline constexpr HelpTopic BrowseSpacerIcon{"004", "#001"};
inline constexpr HelpTopic UsersAndGroups{"005", ""};
inline constexpr HelpTopic SavedItems{"006", ""};
}  // namespace help_topic

inline constexpr HelpTopic kHelpTopics[] = {
    help_topic::StartPage,          help_topic::ItemEditor,        help_topic::BrowseProgram,
    help_topic::BrowseIcon,         help_topic::BrowseSound,       help_topic::BrowseFolder,
    help_topic::Parameters,         help_topic::OptionsTabs[0],    help_topic::OptionsTabs[1],
    help_topic::OptionsTabs[2],     help_topic::OptionsTabs[3],    help_topic::OptionsTabs[4],
    help_topic::SavedItemsFromBar,  help_topic::BrowsePointer,     help_topic::BrowseBarPicture,
    help_topic::BrowseShutDownProgram, help_topic::BrowseLanguage, help_topic::CommandMenu,
    help_topic::RefreshRate,        help_topic::BrowseSpacerIcon,  help_topic::UsersAndGroups,
    help_topic::SavedItems,
};
inline constexpr int kOptionsTabTopics = static_cast<int>(std::size(help_topic::OptionsTabs));

}  // namespace tovrek
