// app/frame/navigator_page_makers.h - setUpNavigatorPages, the one place where the editors of the
// navigator's tabs take the places of their placeholders.
#pragma once

namespace stirpola {

/// Sets the maker of every navigator tab whose editor exists (NavigatorPages::setMaker, one line
/// per tab; a tab without a line keeps the placeholder page) and of every editor that panels
/// open by a record's type letter (EditorKinds::set). Called by the main frame when it is
/// built, before the first navigator; on the event thread; calling it again changes nothing.
void setUpNavigatorPages();

}  // namespace stirpola
