<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>TrendChart</name>
    <message>
        <source>No measurements yet: the trends record while a measurement page is shown.</source>
        <translation>尚无测量值：显示测量页面时记录趋势。</translation>
    </message>
</context>
<context>
    <name>TrendSeries</name>
    <message>
        <source>Time</source>
        <translation>时间</translation>
    </message>
    <message>
        <source>Mains L1-N</source>
        <translation>市电 L1-N</translation>
    </message>
    <message>
        <source>Mains L2-N</source>
        <translation>市电 L2-N</translation>
    </message>
    <message>
        <source>Mains L3-N</source>
        <translation>市电 L3-N</translation>
    </message>
    <message>
        <source>Mains L1-L2</source>
        <translation>市电 L1-L2</translation>
    </message>
    <message>
        <source>Mains L2-L3</source>
        <translation>市电 L2-L3</translation>
    </message>
    <message>
        <source>Mains L3-L1</source>
        <translation>市电 L3-L1</translation>
    </message>
    <message>
        <source>Mains frequency</source>
        <translation>市电频率</translation>
    </message>
    <message>
        <source>Generator L1-N</source>
        <translation>发电 L1-N</translation>
    </message>
    <message>
        <source>Generator L2-N</source>
        <translation>发电 L2-N</translation>
    </message>
    <message>
        <source>Generator L3-N</source>
        <translation>发电 L3-N</translation>
    </message>
    <message>
        <source>Generator L1-L2</source>
        <translation>发电 L1-L2</translation>
    </message>
    <message>
        <source>Generator L2-L3</source>
        <translation>发电 L2-L3</translation>
    </message>
    <message>
        <source>Generator L3-L1</source>
        <translation>发电 L3-L1</translation>
    </message>
    <message>
        <source>Generator frequency</source>
        <translation>发电频率</translation>
    </message>
    <message>
        <source>Current L1</source>
        <translation>电流 L1</translation>
    </message>
    <message>
        <source>Current L2</source>
        <translation>电流 L2</translation>
    </message>
    <message>
        <source>Current L3</source>
        <translation>电流 L3</translation>
    </message>
    <message>
        <source>Active power L1</source>
        <translation>有功功率 L1</translation>
    </message>
    <message>
        <source>Active power L2</source>
        <translation>有功功率 L2</translation>
    </message>
    <message>
        <source>Active power L3</source>
        <translation>有功功率 L3</translation>
    </message>
    <message>
        <source>Active power total</source>
        <translation>总有功功率</translation>
    </message>
    <message>
        <source>Apparent power L1</source>
        <translation>视在功率 L1</translation>
    </message>
    <message>
        <source>Apparent power L2</source>
        <translation>视在功率 L2</translation>
    </message>
    <message>
        <source>Apparent power L3</source>
        <translation>视在功率 L3</translation>
    </message>
    <message>
        <source>Apparent power total</source>
        <translation>总视在功率</translation>
    </message>
    <message>
        <source>Reactive power total</source>
        <translation>总无功功率</translation>
    </message>
    <message>
        <source>Power factor</source>
        <translation>功率因数</translation>
    </message>
    <message>
        <source>Engine speed</source>
        <translation>发动机转速</translation>
    </message>
    <message>
        <source>Oil pressure 1</source>
        <translation>油压1</translation>
    </message>
    <message>
        <source>Oil pressure 2</source>
        <translation>油压2</translation>
    </message>
    <message>
        <source>Coolant temperature</source>
        <translation>水温</translation>
    </message>
    <message>
        <source>Ambient temperature</source>
        <translation>机房温度</translation>
    </message>
    <message>
        <source>Fuel level</source>
        <translation>燃油位</translation>
    </message>
    <message>
        <source>Battery voltage</source>
        <translation>蓄电池电压</translation>
    </message>
    <message>
        <source>Charging voltage</source>
        <translation>充电电压</translation>
    </message>
    <message>
        <source>Pile voltage</source>
        <translation>电池组电压</translation>
    </message>
</context>
<context>
    <name>TrendsWindow</name>
    <message>
        <source>Trends</source>
        <translation>趋势</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV 文件 (*.csv)</translation>
    </message>
    <message>
        <source>Pictures (*.png *.svg)</source>
        <translation>图片 (*.png *.svg)</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>暂停</translation>
    </message>
    <message>
        <source>Show all</source>
        <translation>全部显示</translation>
    </message>
    <message>
        <source>Save as CSV...</source>
        <translation>另存为 CSV...</translation>
    </message>
    <message>
        <source>Save picture...</source>
        <translation>保存图片...</translation>
    </message>
    <message>
        <source>Wheel: zoom the time axis. Drag: pan. Point at the plot for its values.</source>
        <translation>滚轮：缩放时间轴。拖动：平移。指向曲线可读数。</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>继续</translation>
    </message>
    <message>
        <source>Trends saved to %1.</source>
        <translation>趋势已保存到 %1。</translation>
    </message>
    <message>
        <source>The trends were not saved: %1</source>
        <translation>趋势未保存：%1</translation>
    </message>
    <message>
        <source>Picture saved to %1.</source>
        <translation>图片已保存到 %1。</translation>
    </message>
    <message>
        <source>The picture was not saved: %1</source>
        <translation>图片未保存：%1</translation>
    </message>
    <message>
        <source>No samples</source>
        <translation>无采样</translation>
    </message>
    <message>
        <source>the picture could not be written</source>
        <translation>无法写入图片</translation>
    </message>
    <message>
        <source>Samples: %1 since %2</source>
        <translation>采样：%1（自%2起）</translation>
    </message>
    <message>
        <source>Recording every series listed, at each poll.</source>
        <translation>正在记录：列出的每个量，每次轮询记录一次。</translation>
    </message>
    <message>
        <source>Recording every series listed, at each poll of the &quot;%1&quot; page.</source>
        <translation>正在记录：“%1”页面每次轮询时记录列出的每个量。</translation>
    </message>
    <message>
        <source>Not recording: the poll of the &quot;%1&quot; page reads no measurements. Show &quot;%2&quot; or &quot;%3&quot; to record.</source>
        <translation>未在记录：“%1”页面的轮询不读取测量值。请显示“%2”或“%3”页面以记录。</translation>
    </message>
    <message>
        <source>Not recording: no measurements have come from the poll yet.</source>
        <translation>未在记录：轮询尚未读到测量值。</translation>
    </message>
    <message>
        <source>Not recording: no measurements since %1 (the module does not answer or the poll has stopped).</source>
        <translation>未在记录：自%1起没有测量值（模块无应答或轮询已停止）。</translation>
    </message>
    <message>
        <source>The series in grey have no value in the poll.</source>
        <translation>灰色的量在轮询中没有数值。</translation>
    </message>
    <message>
        <source>No value in the last poll: not being recorded.</source>
        <translation>上次轮询没有数值：未在记录。</translation>
    </message>
</context>
</TS>
