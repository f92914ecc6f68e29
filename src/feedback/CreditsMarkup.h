// The small style markup of the About window's credits: every "<...>" tag is removed, and the known ones
// (b, /b, i, /i, font, /font; names without regard to case) style the text from the tag's place to the
// end. A "<" without a ">" after it ends the processing and leaves the rest as it stands.
#pragma once

class QTextDocument;

namespace CreditsMarkup {

void apply(QTextDocument& document);

}
