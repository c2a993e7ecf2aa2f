import QtQuick
import Aurelo

Item {
}
