<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>LineDiagnostics</name>
    <message>
        <source>Show or hide the line traffic (Ctrl+Shift+L)</source>
        <translation>显示或隐藏线路通信 (Ctrl+Shift+L)</translation>
    </message>
    <message>
        <source>Line traffic...</source>
        <translation>线路通信...</translation>
    </message>
    <message>
        <source>The adapter on %1 echoes every request; the echo is removed from the answers.</source>
        <translation>%1 上的适配器回显每个请求；已从应答中去除回显。</translation>
    </message>
</context>
<context>
    <name>SilenceWatcher</name>
    <message>
        <source>No answer from module %1 on %2 since %3 (last transaction: %4)</source>
        <translation>模块 %1 在 %2 上自 %3 起无应答 (最后一次通信: %4)</translation>
    </message>
</context>
<context>
    <name>TrafficCountersView</name>
    <message>
        <source>Requests</source>
        <translation>请求</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>成功率</translation>
    </message>
    <message>
        <source>Min ms</source>
        <translation>最小 毫秒</translation>
    </message>
    <message>
        <source>Median ms</source>
        <translation>中位数 毫秒</translation>
    </message>
    <message>
        <source>95 % ms</source>
        <translation>95 % 毫秒</translation>
    </message>
    <message>
        <source>Max ms</source>
        <translation>最大 毫秒</translation>
    </message>
    <message>
        <source>Since start</source>
        <translation>自开始</translation>
    </message>
    <message>
        <source>Last minute</source>
        <translation>最近一分钟</translation>
    </message>
</context>
<context>
    <name>TrafficPanel</name>
    <message>
        <source>Line traffic</source>
        <translation>线路通信</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>暂停</translation>
    </message>
    <message>
        <source>Only failures</source>
        <translation>仅显示失败</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>清除</translation>
    </message>
    <message>
        <source>Line traffic cleared.</source>
        <translation>线路通信已清除。</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>复制</translation>
    </message>
    <message>
        <source>Save as...</source>
        <translation>另存为...</translation>
    </message>
    <message>
        <source>Follow</source>
        <translation>跟随</translation>
    </message>
    <message>
        <source>Select the rows to copy first.</source>
        <translation>请先选择要复制的行。</translation>
    </message>
    <message numerus="yes">
        <source>%n transaction(s) copied.</source>
        <translation>
            <numerusform>已复制 %n 条通信。</numerusform>
        </translation>
    </message>
    <message>
        <source>Save line traffic</source>
        <translation>保存线路通信</translation>
    </message>
    <message>
        <source>Text files (*.txt);;CSV files (*.csv)</source>
        <translation>文本文件 (*.txt);;CSV 文件 (*.csv)</translation>
    </message>
    <message numerus="yes">
        <source>%n transaction(s) saved to %1.</source>
        <translation>
            <numerusform>已将 %n 条通信保存到 %1。</numerusform>
        </translation>
    </message>
    <message>
        <source>The line traffic could not be saved to %1: %2</source>
        <translation>线路通信无法保存到 %1: %2</translation>
    </message>
</context>
</TS>
