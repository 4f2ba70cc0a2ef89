import QtQuick
import Rewinda.Views.Base

CoreView {
}
