<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>CurveDialog</name>
    <message>
        <source>Edit Custom Oil Pressure sender</source>
        <translation>油压传感器编辑</translation>
    </message>
    <message>
        <source>Edit Custom Temperature sender</source>
        <translation>温度传感器编辑</translation>
    </message>
    <message>
        <source>Edit Custom Fuel Level sender</source>
        <translation>燃油液位传感器编辑</translation>
    </message>
    <message>
        <source>PSI</source>
        <translation>PSI</translation>
    </message>
    <message>
        <source>℃</source>
        <translation>℃</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Oil pressure sender curve</source>
        <translation>油压传感器曲线</translation>
    </message>
    <message>
        <source>Temperature sender curve</source>
        <translation>温度传感器曲线</translation>
    </message>
    <message>
        <source>Fuel level sender curve</source>
        <translation>燃油液位传感器曲线</translation>
    </message>
    <message>
        <source>Ohms</source>
        <translation>欧姆</translation>
    </message>
    <message>
        <source>Value under cursor</source>
        <translation>当前选项数值</translation>
    </message>
    <message>
        <source>kPa</source>
        <translation>kPa</translation>
    </message>
    <message>
        <source>°F</source>
        <translation>°F</translation>
    </message>
    <message>
        <source>Bar</source>
        <translation>Bar</translation>
    </message>
    <message>
        <source>Export CSV...</source>
        <translation>导出CSV...</translation>
    </message>
    <message>
        <source>Import CSV...</source>
        <translation>导入CSV...</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>%1 Ohms</source>
        <translation>%1 欧姆</translation>
    </message>
    <message>
        <source>Export CSV</source>
        <translation>导出CSV</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV文件 (*.csv)</translation>
    </message>
    <message>
        <source>The curve was not saved: %1</source>
        <translation>曲线未保存：%1</translation>
    </message>
    <message>
        <source>Import CSV</source>
        <translation>导入CSV</translation>
    </message>
    <message>
        <source>The curve was not imported; nothing changed.
%1</source>
        <translation>曲线未导入，未做任何更改。
%1</translation>
    </message>
</context>
<context>
    <name>CurveEdit</name>
    <message>
        <source>The file is too large for a curve of 16 points.</source>
        <translation>文件过大，不是16点的曲线。</translation>
    </message>
    <message>
        <source>The file holds a curve in %1; this editor edits a curve in %2.</source>
        <translation>文件中曲线的单位为%1，本编辑器编辑的曲线单位为%2。</translation>
    </message>
    <message>
        <source>Line %1 is not a resistance and a value in whole numbers.</source>
        <translation>第%1行不是整数形式的电阻值和数值。</translation>
    </message>
    <message>
        <source>The file holds more than 16 points.</source>
        <translation>文件中的点多于16个。</translation>
    </message>
    <message>
        <source>Line %1: the resistance %2 is beyond 999 Ohms.</source>
        <translation>第%1行：电阻%2超过999欧姆。</translation>
    </message>
    <message>
        <source>Line %1: the value %2 is beyond the full scale of %3.</source>
        <translation>第%1行：数值%2超过满量程%3。</translation>
    </message>
    <message>
        <source>Line %1: the resistance %2 is below the %3 Ohms of the point before.</source>
        <translation>第%1行：电阻%2小于前一点的%3欧姆。</translation>
    </message>
    <message>
        <source>The file holds %1 points; a curve has 16.</source>
        <translation>文件中有%1个点，曲线应有16个点。</translation>
    </message>
</context>
<context>
    <name>InputsPage</name>
    <message>
        <source>Edit curve...</source>
        <translation>编辑曲线...</translation>
    </message>
    <message>
        <source>View curve</source>
        <translation>查看曲线</translation>
    </message>
</context>
</TS>
