/*
 * Holds the single session state for the run, plus two helpers that change it in place.
 */
#include "app/session.h"

#include "text/userdetails.h"

namespace tav {

SessionState &session()
{
    static SessionState state;
    return state;
}

void forgetSavedReports()
{
    session().WorkValuesReportPath.clear();
    session().PersonalityReportPath.clear();
}

void genderToMalay(UserDetails &user)
{
    // Only an exact English word is replaced; Malay or other values stay as they are.
    for (const text::Bilingual &word : {text::kMaleWord, text::kFemaleWord})
        if (user.UserGender == QString::fromUtf8(word.english))
            user.UserGender = QString::fromUtf8(word.malay);
}

} // namespace tav
