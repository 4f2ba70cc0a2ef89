/*
 * Copies each value from DeviceInformation while the object is constructed, so that the getters
 * never have to query the platform again.
 */
#include "shell/services/DeviceInfo.h"

#include "platform/system/DeviceInformation.h"

namespace rewinda::shell {

using platform::system::DeviceInformation;

DeviceInfo::DeviceInfo()
    : _deviceFamily(DeviceInformation::FamilyIdentifier()),
      _osVersion(DeviceInformation::OsVersion()),
      _appVersion(DeviceInformation::AppVersion()),
      _deviceManufacturer(DeviceInformation::Manufacturer()),
      _deviceModel(DeviceInformation::Model()),
      _deviceId(DeviceInformation::DeviceId()) {}

}  // namespace rewinda::shell
