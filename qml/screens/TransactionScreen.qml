import QtQuick
import Aurelo

Item {
    property string pageType
}
