// The vehicle a tool's --vehicle argument names: id before name, name before description, letter
// case and blanks not counting, and a refusal that lists the vehicles to choose from.
#include "core/auLabelList.h"
#include "core/auTypes.h"
#include "tools/toolVehicles.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QString>
#include <string>

namespace {

using rovanta::tools::FindVehicle;
using rovanta::tools::TVehicleLookup;
using ::testing::HasSubstr;
using ::testing::Not;

class ToolVehicles : public ::testing::Test {
protected:
  void SetUp() override {
    FreeLabelList();
    FreeVehicleList();
    Add(1, "Blue", "2004", "Ford", "Focus");
    Add(2, "Blue", "1999", "Honda", "Civic"); // the same name: only the id tells them apart
    Add(3, " Red ", "2010", "Mazda", "3");
    Add(4, "12", "2004", "Ford", "Focus"); // the description of vehicle 1 as well
    Add(5, "4", "2018", "Kia", "Rio");     // a name that is another vehicle's id
    Add(6, "1999 Honda Civic", "2021", "Fiat", "Panda");
    Add(7, "50%1 off", "2015", "Opel", "Corsa");
  }
  void TearDown() override {
    FreeLabelList();
    FreeVehicleList();
  }

  int32_t Label(TLabelKind kind, const char* text) {
    TLabelRecord l;
    l.InternalID = nextLabel++;
    l.Kind = kind;
    l.Label = QString::fromUtf8(text);
    AddToLabelList(l);
    return l.InternalID;
  }
  void Add(int32_t id, const char* name, const char* year, const char* make, const char* model) {
    TVehicleRecord v;
    v.InternalID = id;
    v.Name = QString::fromUtf8(name);
    v.Year = Label(lkYear, year);
    v.Make = Label(lkMake, make);
    v.Model = Label(lkModel, model);
    VehicleList.push_back(v);
  }
  static std::string Refusal(const QString& argument, const TVehicleLookup& lookup) {
    try {
      FindVehicle(argument, lookup);
    } catch (const ERovanta& e) {
      return e.what();
    }
    return "found " + argument.toStdString();
  }

  int32_t nextLabel = 100;
};

TEST_F(ToolVehicles, FindsByIdThenNameThenDescription) {
  struct TCase {
    const char* argument;
    bool byDescription;
    int32_t id;
  };
  const TCase cases[] = {
      {"2", false, 2},
      {" 3 ", false, 3},
      {"4", false, 4},  // an id comes before a vehicle of that name
      {"12", false, 4}, // no vehicle 12: the vehicle named "12"
      {"red", false, 3},
      {"  RED", true, 3},
      {"1999 HONDA civic", true, 6}, // a name comes before another vehicle's description
      {"2010 mazda 3", true, 3},
      {"2018 Kia Rio ", true, 5},
  };
  for (const TCase& c : cases)
    EXPECT_EQ(FindVehicle(QString::fromUtf8(c.argument), {c.byDescription, QString()}).InternalID,
              c.id)
        << c.argument;
}

TEST_F(ToolVehicles, RefusesAnArgumentThatFitsNoneOrSeveralListingEveryVehicle) {
  struct TCase {
    const char* argument;
    bool byDescription;
    const char* message;
  };
  const TCase cases[] = {
      {"blue", false, "more than one vehicle is called \"blue\"; give its id, the vehicles are:"},
      {"blue", true, "more than one vehicle is called \"blue\"; give its id"},
      {"2004 ford focus", true, "more than one vehicle is called \"2004 ford focus\""},
      {"2010 Mazda 3", false, "no vehicle \"2010 Mazda 3\" in /data; the vehicles are:\n  1  Blue"},
      {"Green", true,
       "no vehicle \"Green\" in /data; the vehicles are:\n  1  Blue (2004 Ford Focus)"},
      {"0", false, "no vehicle \"0\" in /data"},
  };
  for (const TCase& c : cases)
    EXPECT_THAT(Refusal(QString::fromUtf8(c.argument), {c.byDescription, QStringLiteral("/data")}),
                HasSubstr(c.message))
        << c.argument;

  // The descriptions are listed only where they name a vehicle; names are listed as they are.
  const std::string names = Refusal(QStringLiteral("Green"), {});
  EXPECT_THAT(names, HasSubstr("no vehicle \"Green\"; the vehicles are:"));
  EXPECT_THAT(names, HasSubstr("\n  3   Red \n"));
  EXPECT_THAT(names, HasSubstr("\n  7  50%1 off"));
  EXPECT_THAT(names, Not(HasSubstr("(")));
  const std::string described = Refusal(QStringLiteral("Green"), {true, QString()});
  EXPECT_THAT(described, HasSubstr("\n  7  50%1 off (2015 Opel Corsa)"));

  FreeVehicleList();
  EXPECT_THAT(Refusal(QStringLiteral("1"), {}),
              HasSubstr("no vehicle \"1\"; the data folder has no vehicles"));
}

} // namespace
