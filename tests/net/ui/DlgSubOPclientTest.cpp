// The sub operator's window at its design size: every box shows its usual text whole in the
// window's fonts, at the default fonts and with a larger call font.
#include <QApplication>
#include <QLineEdit>
#include <gtest/gtest.h>

#include "net/ui/DlgSubOPclient.h"
#include "platform/Files.h"
#include "platform/IniStore.h"
#include "support/TempFolder.h"

namespace qbx {
namespace {

TEST(DlgSubOPclientTest, EveryBoxFitsItsTextAtTheDesignSize) {
  struct Case {
    const char* name;
    const char* settings;
  };
  // The empty settings leave the fonts at their defaults; the second case sets a wide, bold call
  // font, which needs more room for the same text.
  const Case cases[] = {
      {"default fonts", ""},
      {"a wide call face", "[Font]\r\nFontSubOPclientCall=DejaVu Sans\r\nWeightSubOPclientCall=700\r\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempFolder folder;
    // The settings must be on disk before the IniStore is made on that file.
    ASSERT_TRUE(WriteFileAtomic(folder.File("quelbrix.ini"), c.settings));
    IniStore ini(folder.File("quelbrix.ini"));
    SubOpClientWindowLinks links;
    links.ini = &ini;
    ChildWindowRequest request;
    CDlgSubOPclient window(std::move(links), request);
    window.show();
    // The pending show and layout events are handled first, so that the sizes measured below are
    // those of the window as displayed.
    QApplication::processEvents();
    ASSERT_EQ(window.size(), QSize(700, 283));
    window.AddressEdit()->setText(QStringLiteral("localhost"));
    window.MyRstBox()->setText(QStringLiteral("599"));
    for (QLineEdit* box : {window.CallBox(), window.MyRstBox(), window.AddressEdit(), window.PortEdit()}) {
      const QString sample = window.BoxSample(box);
      ASSERT_FALSE(sample.isEmpty());
      // Both the window's own sample for the box and the text it holds now must fit, since either
      // may be the wider one.
      for (const QString& text : {sample, box->text()}) {
        // The width needed is worked out from the box itself, so a changed font counts.
        EXPECT_GE(box->width(), BoxWidthFor(box, text)) << box->objectName().toStdString() << " \"" << text.toStdString()
                                                       << "\" in " << box->font().toString().toStdString();
        EXPECT_TRUE(window.rect().contains(box->geometry())) << box->objectName().toStdString();
      }
    }
  }
}

}  // namespace
}  // namespace qbx
