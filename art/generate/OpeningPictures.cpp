// SPDX-FileCopyrightText: 2026 The Zentile developers
//
// SPDX-License-Identifier: MIT

#include "OpeningPictures.h"

#include <QPainter>

#include "ArtColours.h"
#include "Board.h"
#include "Decorations.h"
#include "texts/Texts.h"

namespace artgen {

namespace {

constexpr int kCell = 33; // the game's cell button size
constexpr int kBoardTop = 12;

// Corners red, the rest grey: the board the first pictures explain.
const std::vector<int> kCornerBoard = {1, 0, 1, 0, 0, 0, 1, 0, 1};
const std::vector<int> kAllRed(9, 1);
const std::vector<int> kOneRed = {1, 0, 0, 0, 0, 0, 0, 0, 0};

// A picture's canvas, filled with its background, and a painter on it.
// Drawing is in the picture's own pixels; at scale 2 the canvas has twice as
// many in each direction, and lines, shapes and text come out finer.
struct Canvas {
    Canvas(int width, int height, const QColor& background, int scale)
        : image(width * scale, height * scale, QImage::Format_RGB32)
    {
        image.setDevicePixelRatio(scale);
        image.fill(background);
        painter.begin(&image);
        painter.setRenderHint(QPainter::TextAntialiasing);
    }
    QImage Finish()
    {
        painter.end();
        return image;
    }
    QImage image;
    QPainter painter;
};

QPoint CentredBoard(int pictureWidth)
{
    return {(pictureWidth - 3 * kCell) / 2, kBoardTop};
}

QRect TextBelowBoard(int pictureWidth, int pictureHeight)
{
    const int top = kBoardTop + 3 * kCell + 12;
    return {10, top, pictureWidth - 20, pictureHeight - top - 6};
}

// This game is played with the left mouse button only.
QImage Picture0(int scale)
{
    Canvas c(233, 233, kLavender, scale);
    DrawBoard(c.painter, {22, kBoardTop}, kCell, kCornerBoard);
    DrawMouse(c.painter, QRect(152, 34, 46, 72));
    DrawText(c.painter, TextBelowBoard(233, 233), QStringLiteral("このゲームは、マウスの\n左ボタンだけで遊びます。"),
             14);
    return c.Finish();
}

// Now click the centre.
QImage Picture1(int scale)
{
    Canvas c(232, 234, kLavender, scale);
    const QPoint board = CentredBoard(232);
    DrawBoard(c.painter, board, kCell, kCornerBoard);
    DrawPointer(c.painter, board + QPoint(kCell + kCell / 2, kCell + kCell / 2));
    DrawText(c.painter, TextBelowBoard(232, 234), QStringLiteral("では、真ん中のボタンを\nクリックしてみましょう。"),
             14);
    return c.Finish();
}

// The clicked button and its neighbours change colour; one colour everywhere clears the stage.
QImage Picture2(int scale)
{
    Canvas c(231, 234, kLavender, scale);
    DrawBoard(c.painter, CentredBoard(231), kCell, kAllRed);
    DrawMessageBox(c.painter, QRect(40, 44, 150, 74), QString::fromUtf8(zentile::texts::kBoxTitle),
                   QString::fromUtf8(zentile::texts::kStageClear));
    DrawText(c.painter, TextBelowBoard(231, 234),
             QStringLiteral("クリックしたボタンと、その上下\n"
                            "左右のボタンの色が変わります。\n"
                            "全部のボタンを同じ色にすると、\n"
                            "ステージクリアです。"),
             13);
    return c.Finish();
}

// A clear shows a password; with it the next game resumes at that stage.
QImage Picture3(int scale)
{
    Canvas c(232, 234, kLavender, scale);
    DrawBoard(c.painter, CentredBoard(232), kCell, kOneRed);
    // The password of stage S322, the stage that follows the first 3x3 stage.
    DrawMessageBox(c.painter, QRect(22, 44, 188, 74), QString::fromUtf8(zentile::texts::kBoxTitle),
                   QString::fromStdString(zentile::texts::PasswordMessage("jljq")));
    DrawText(c.painter, TextBelowBoard(232, 234),
             QStringLiteral("ステージをクリアすると\n"
                            "パスワードが出ます。次に遊ぶ\n"
                            "ときは、そのパスワードで\n"
                            "そのステージから再開できます。"),
             13);
    return c.Finish();
}

// At higher difficulty the stages become this intricate.
QImage Picture4(int scale)
{
    Canvas c(229, 231, kLavender, scale);
    std::vector<int> states(49);
    for (int row = 0; row < 7; ++row) {
        for (int col = 0; col < 7; ++col) {
            const int ring = std::min({row, col, 6 - row, 6 - col});
            states[row * 7 + col] = ring == 0 ? 1 : ring == 1 ? 2 : 0;
        }
    }
    // The diagonal of the centre 3x3 from top right to bottom left.
    states[2 * 7 + 4] = states[3 * 7 + 3] = states[4 * 7 + 2] = 3;
    constexpr int cell = 32;
    DrawBoard(c.painter, {(229 - 7 * cell) / 2, (231 - 7 * cell) / 2}, cell, states);

    const QRect panel(8, 164, 213, 54);
    c.painter.fillRect(panel, QColor(255, 255, 255, 215));
    c.painter.setPen(kBlack);
    c.painter.drawRect(panel.adjusted(0, 0, -1, -1));
    DrawText(c.painter, panel, QStringLiteral("難易度が上がると、ステージは\nここまで複雑になります。"), 13, false,
             Qt::AlignCenter);
    return c.Finish();
}

// The order in which the colours change.
QImage Picture5(int scale)
{
    Canvas c(229, 231, kWhite, scale);
    DrawText(c.painter, QRect(0, 8, 229, 22), QStringLiteral("色の変わる順番"), 16, true, Qt::AlignCenter);

    // Grey at the top, red at the left, green at the bottom and blue at the right.
    const QPointF centre(114.5, 92);
    constexpr qreal reach = 48;
    constexpr int side = 28;
    const QPointF places[4] = {centre + QPointF(0, -reach), centre + QPointF(-reach, 0), centre + QPointF(0, reach),
                               centre + QPointF(reach, 0)};
    for (int state = 0; state < 4; ++state) {
        const QPointF p = places[state];
        DrawCell(c.painter, QRect(int(p.x()) - side / 2, int(p.y()) - side / 2, side, side), state);
    }
    for (int state = 0; state < 4; ++state) {
        const QPointF from = places[state];
        const QPointF to = places[(state + 1) % 4];
        DrawArrow(c.painter, from + (to - from) * 0.33, to - (to - from) * 0.33);
    }

    DrawText(c.painter, QRect(28, 166, 190, 60),
             QStringLiteral("2色：灰 → 赤 → 灰\n"
                            "3色：灰 → 赤 → 緑 → 灰\n"
                            "4色：灰 → 赤 → 緑 → 青 → 灰"),
             13);
    return c.Finish();
}

// Play the modes with more colours.
QImage Picture6(int scale)
{
    Canvas c(229, 231, kWhite, scale);
    DrawText(c.painter, QRect(0, 8, 229, 22), QStringLiteral("多色モードに挑戦しよう"), 16, true, Qt::AlignCenter);
    DrawText(c.painter, QRect(12, 38, 205, 112),
             QStringLiteral("はじめに遊べるのは2色だけです。\n"
                            "3色は2色のステージ9を、\n"
                            "4色は3色のステージ9を\n"
                            "クリアすると遊べます。\n"
                            "色の数が増えると、\n"
                            "難しさはぐんと上がります。"),
             13);

    // 2 colours, then 3, then 4, each opened by stage 9 of the one before.
    const QRect boxes[3] = {QRect(10, 172, 44, 26), QRect(92, 172, 44, 26), QRect(174, 172, 44, 26)};
    for (int i = 0; i < 3; ++i) {
        c.painter.fillRect(boxes[i], kCellColours[0]);
        c.painter.setPen(kBlack);
        c.painter.drawRect(boxes[i].adjusted(0, 0, -1, -1));
        DrawText(c.painter, boxes[i], QStringLiteral("%1色").arg(i + 2), 14, true, Qt::AlignCenter);
    }
    for (int i = 0; i < 2; ++i) {
        const int y = boxes[i].center().y();
        DrawArrow(c.painter, QPointF(boxes[i].right() + 4, y), QPointF(boxes[i + 1].left() - 4, y));
        DrawText(c.painter, QRect(boxes[i].right() - 4, 202, 46, 16), QStringLiteral("ステージ9"), 10, false,
                 Qt::AlignCenter);
    }
    return c.Finish();
}

} // namespace

QImage OpeningPicture(int index, int scale)
{
    switch (index) {
    case 0:
        return Picture0(scale);
    case 1:
        return Picture1(scale);
    case 2:
        return Picture2(scale);
    case 3:
        return Picture3(scale);
    case 4:
        return Picture4(scale);
    case 5:
        return Picture5(scale);
    case 6:
        return Picture6(scale);
    default:
        return {};
    }
}

} // namespace artgen
