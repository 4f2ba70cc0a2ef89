import QtQuick

Item { width: }
