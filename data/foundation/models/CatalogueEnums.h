#pragma once

#include <QObject>

namespace rewinda::data {

// An inline namespace of its own gives these enumerations their meta-object (key names for records,
// JSON and QML) without claiming the one Q_NAMESPACE slot of rewinda::data.
inline namespace catalogue {
Q_NAMESPACE

enum class ProgrammeTypeEnum {
    Undefined = 0,
    Ssu = 1,
    Sst = 2,
    Msu = 3,
    Mst = 4,
    Lr = 5,
    Oos = 6,
    Fm = 7,
    Fb = 8,
    Afp = 9,
};
Q_ENUM_NS(ProgrammeTypeEnum)

enum class RequestType {
    CATCHUP = 0,
    ARCHIVE = 1,
};
Q_ENUM_NS(RequestType)

enum class EntryType {
    Brand = 0,
    Freeform = 1,
};
Q_ENUM_NS(EntryType)

// The broadcaster's three channels.
enum class Channels {
    Qz = 0,
    Ze = 1,
    Pv = 2,
};
Q_ENUM_NS(Channels)

enum class Gender {
    Male = 0,
    Female = 1,
};
Q_ENUM_NS(Gender)

}  // namespace catalogue
}  // namespace rewinda::data
