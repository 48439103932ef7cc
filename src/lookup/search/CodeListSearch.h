#pragma once

// What the second button of a code-list combo box does, unless the host installs something else.

namespace korvale {

class TCustomEdit;

/// Opens the search form over the editor's list, and gives the editor the key that is chosen there.
void SearchCodeList(TCustomEdit& sender);

} // namespace korvale
