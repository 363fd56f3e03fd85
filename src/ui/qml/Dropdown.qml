pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Templates as T
import Labrevo.Ui

// An outlined drop-down over a ChoiceModel; style it through `frame`. When `filterable`, typing narrows it.
FocusScope {
    id: root

    required property ChoiceModel choice
    readonly property alias frame: outline
    property alias label: outline.label
    property alias hint: outline.hint
    property int text_size: 13
    property color text_color: Colors.text
    property bool filterable: false

    readonly property bool typing: root.filterable && root.activeFocus
    readonly property alias is_open: menu.visible

    function open(): void {
        options.currentIndex = Math.max(root.choice.listed_row, 0);
        menu.open();
        options.positionViewAtIndex(options.currentIndex, ListView.Contain);
    }

    function pick(row: int): void {
        menu.close();
        root.choice.pick(row);
    }

    function confirm(): void {
        if (menu.visible)
            root.pick(options.currentIndex);
        else
            root.open();
    }

    implicitWidth: 200
    implicitHeight: 45
    opacity: root.enabled ? 1 : 0.6
    Accessible.role: Accessible.ComboBox
    Accessible.name: root.label || root.hint

    onActiveFocusChanged: if (!root.activeFocus) menu.close()

    FieldFrame {
        id: outline
        anchors.fill: parent
        focused: root.activeFocus
        empty: root.choice.text === ""
        end_inset: 34
        hint_size: root.text_size
    }

    Label {
        objectName: "value"
        anchors.fill: input
        visible: !root.typing
        text: root.choice.text
        size: root.text_size
        color: root.text_color
        elide: Text.ElideRight
    }

    // Holds the keyboard focus also when nothing can be typed.
    TextInput {
        id: input
        anchors.fill: parent
        anchors.leftMargin: outline.text_inset
        anchors.rightMargin: outline.end_inset
        opacity: root.typing ? 1 : 0
        focus: true
        activeFocusOnTab: true
        readOnly: !root.filterable
        clip: true
        text: root.choice.text
        color: Colors.text
        selectionColor: Colors.blue200
        selectedTextColor: Colors.text
        selectByMouse: true
        font.family: Fonts.body
        font.pixelSize: root.text_size
        verticalAlignment: TextInput.AlignVCenter

        onActiveFocusChanged: if (input.activeFocus) input.selectAll()
        onTextEdited: {
            root.choice.filter(input.text);
            root.open();
        }

        Keys.onDownPressed: menu.visible ? options.incrementCurrentIndex() : root.open()
        Keys.onUpPressed: options.decrementCurrentIndex()
        Keys.onReturnPressed: root.confirm()
        Keys.onEnterPressed: root.confirm()
        Keys.onSpacePressed: event => {
            event.accepted = !root.filterable;
            if (event.accepted)
                root.confirm();
        }
        // Esc closes the open list only, not the dialog around it.
        Keys.onShortcutOverride: event => event.accepted = menu.visible && event.key === Qt.Key_Escape
        Keys.onEscapePressed: event => {
            event.accepted = menu.visible;
            menu.close();
        }
    }

    Icon {
        anchors.right: parent.right
        anchors.rightMargin: 8
        anchors.verticalCenter: parent.verticalCenter
        name: menu.visible ? "arrow_drop_up" : "arrow_drop_down"
    }

    MouseArea {
        anchors.fill: parent
        cursorShape: Qt.PointingHandCursor
        onClicked: {
            input.forceActiveFocus();
            input.selectAll();
            if (menu.visible)
                menu.close();
            else
                root.open();
        }
    }

    T.Popup {
        id: menu

        readonly property real wanted_height: Math.min(options.count, 8.5) * 36 + 2 * menu.verticalPadding
        property bool upwards: false

        y: menu.upwards ? -menu.height - 8 : root.height + 2
        width: Math.max(root.width, 180)
        height: menu.wanted_height
        verticalPadding: 4
        margins: 4
        closePolicy: T.Popup.CloseOnPressOutsideParent

        onAboutToShow: {
            const top = root.mapToItem(null, 0, 0).y;
            const room_below = root.Window.height - top - root.height;
            menu.upwards = room_below < menu.wanted_height + 8 && top > room_below;
        }

        background: Card {
            radius: 8
            elevation: 4
        }

        contentItem: ListView {
            id: options
            objectName: "options"
            model: root.choice.listed
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            highlightMoveDuration: 0
            T.ScrollBar.vertical: ScrollBar {}

            delegate: Clickable {
                id: option

                required property int index
                required property string option_text

                objectName: "option"
                once: true
                width: options.width
                height: 36
                horizontalPadding: 12
                radius: 0
                focusPolicy: Qt.NoFocus
                fill: option.ListView.isCurrentItem ? Colors.blue50 : Colors.transparent
                tip: option_label.truncated ? option.option_text : ""
                Accessible.name: option.option_text
                onClicked: root.pick(option.index)

                contentItem: Label {
                    id: option_label
                    text: option.option_text
                    size: root.text_size
                    elide: Text.ElideRight
                }
            }
        }
    }
}
