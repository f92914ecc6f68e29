// The Help menu's feedback item: its text and what choosing it does.
#pragma once

#include <QString>

namespace BetaModule {

// "Submit Feedback", the text of the Help menu item (named HelpSubmitFeedbacl, always enabled).
QString kSubmitFeedback();

// The item's action: shows the feedback window, creating it when there is none. Answers false, as the
// menu handler does.
bool SubmitFeedback_Action();

}
