import QtQuick
import QtQuick.Controls

// The scroll bar of a sheet's form, beside the form in the sheet's right
// padding, so that it never covers the fields' right border.
ScrollBar {
    required property Flickable view

    parent: view.parent
    x: view.x + view.width + 2
    y: view.y
    height: view.height
}
