/*
 * Checks that load_file fills a pugixml document from the assets and reports success or failure
 * through the status it returns.
 */
#include "framework/text/xml_file.h"

#include <gmock/gmock.h>

#include "framework/core/on_stage.h"

namespace scarecrow {
namespace {

using XmlFile = OnStage;

TEST_F(XmlFile, IsReadFromTheAssets) {
  write("scenes/a.xml", "<root answer='42'><child/></root>");
  pugi::xml_document document;
  EXPECT_EQ(load_file(document, "scenes/a.xml").status, pugi::status_ok);
  EXPECT_EQ(document.first_child().attribute("answer").as_int(), 42);

  // A second file replaces the first; a missing one leaves nothing.
  EXPECT_EQ(load_file(document, "scenes/missing.xml").status, pugi::status_file_not_found);
  EXPECT_FALSE(document.first_child());
  EXPECT_EQ(warningsWith("cannot load xmlfile by path [scenes/missing.xml]"), 1);
}

// The root is left open, so parsing fails, yet the part already read stays in the document. No
// warning is raised here, unlike for a missing file, so only the status tells a caller.
TEST_F(XmlFile, KeepsWhatCameBeforeASyntaxError) {
  write("broken.xml", "<root><first/><second");
  pugi::xml_document document;
  EXPECT_NE(load_file(document, "broken.xml").status, pugi::status_ok);
  EXPECT_TRUE(document.first_child().child("first"));
  EXPECT_EQ(engine.warnings().size(), 0u);
}

}  // namespace
}  // namespace scarecrow
