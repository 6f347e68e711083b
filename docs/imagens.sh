#!/bin/sh
# Makes the guide's pictures from the demo books, so that they show the program as it stands: the main window with the
# budget program's screen just opened and the general-balance screen after a consolidated run, as their screen tests
# leave them on a 1366 x 768 display, and the first page of the printed annex 13 of the consolidated balance.
#
#     docs/imagens.sh        (needs xvfb-run and pdftoppm; builds what it runs)
set -eu
cd "$(dirname "$0")/.."
bin=build/release/bin
cmake --build build/release -j 4 --target e2e_tests sicom-bench >/dev/null
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

SICOM_TEST_PLATFORM=xcb SICOM_SCREENSHOTS="$tmp" xvfb-run -a -s '-screen 0 1366x768x24' \
    "$bin/e2e_tests" --gtest_filter='TelaDoBalanco.AsBarrasTerminamCheiasENadaFicaCortado:EntregasXml.GeracaoNaoComecaSemCodigosDoTribunalOuSemPasta' >/dev/null 2>&1
cp "$tmp/op_aberto.png" docs/images/janela.png
cp "$tmp/bg_gerado_balancete-consolidado.png" docs/images/balanco_geral.png

cp -r build/release/test-templates/small "$tmp/livros"
"$bin/sicom-bench" "$tmp/livros" bg-prints --anexos 12 --entity 0 --out "$tmp/impressos" >/dev/null 2>&1
pdftoppm -png -r 90 -f 1 -l 1 -singlefile "$tmp/impressos/"*"Anexo 13 - Balanço Financeiro.pdf" docs/images/anexo_13
