#pragma once

#include "questionnaire/order.h"
#include "text/vocabulary.h"

#include <QString>

// Program-wide state that lives for the whole run: the person's details,
// the language, the statement order and the few values windows share.
namespace tav {

struct UserDetails {
    QString UserNRIC;
    QString UserName; // empty: nobody has entered details yet
    QString UserClass;
    QString UserAge;
    QString UserSchoolForm;
    QString FatherOccupation;
    QString MotherOccupation;
    QString UserGender; // in the language it was entered in
    QString UserEthnic;
};

struct SessionState {
    UserDetails user;
    QString LanguageCode;
    // Exactly one flag is set once the main window has loaded; each
    // bilingual choice tests the flag its own way.
    bool IsEnglish = false;
    bool IsMalay = false;
    ::tav::StatementOrder StatementOrder{};
    int RankingIndex = 0;
    int DialogAnswer = 0; // 0 none, 1 Yes, 2 No
    QString WorkValuesReportPath;
    QString PersonalityReportPath;
    QString VersionText;
};

SessionState &session();

// The saved report pictures belong to the person who saved them: the
// open-report buttons forget them (the files stay) when the session closes
// or a new person's details are stored.
void forgetSavedReports();

// Malay reports and the Malay record window rewrite an English gender word
// to its Malay word in the session itself, where it stays.
void genderToMalay(UserDetails &user);

// The language the English flag chooses: English when it is set.
inline Lang langByEnglishFlag() { return session().IsEnglish ? Lang::English : Lang::Malay; }
// The language the Malay flag chooses: Malay when it is set.
inline Lang langByMalayFlag() { return session().IsMalay ? Lang::Malay : Lang::English; }

} // namespace tav
