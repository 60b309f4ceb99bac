// Menu command ids of printing (File menu).
#pragma once

namespace qbx::print_cmd {
inline constexpr int kPrintSetup = 57606;    // "プリンタの設定(&R)..."
inline constexpr int kPrint = 57607;         // "印刷(&P)..."
inline constexpr int kPrintPreview = 57609;  // "印刷プレビュー(&V)"
inline constexpr int kPrintToPdf = 33991;    // "PDFに出力"
inline constexpr int kPrintFontData = 32780; // "印刷書体(データ)"
inline constexpr int kPrintFontForm = 32781; // "印刷書体(様式)"
// The commands QtPrintCommands::OnCommand carries out.
inline constexpr int kCommands[] = {kPrintSetup, kPrint, kPrintPreview, kPrintToPdf, kPrintFontData, kPrintFontForm};
}  // namespace qbx::print_cmd
