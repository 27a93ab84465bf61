<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>EventLogPage</name>
    <message>
        <source>The event log was read only in part: the serial port %1 was lost (the adapter may have been unplugged). The list shows the rows read before that.</source>
        <translation>事件日志只读取了一部分：串口 %1 已断开（适配器可能已被拔出）。列表中只有断开之前读到的记录。</translation>
    </message>
    <message>
        <source>The event log could not be read: the serial port %1 was lost (the adapter may have been unplugged).</source>
        <translation>无法读取事件日志：串口 %1 已断开（适配器可能已被拔出）。</translation>
    </message>
    <message>
        <source>Event log</source>
        <translation>事件日志</translation>
    </message>
    <message>
        <source>   Read      Event log</source>
        <translation>读取
事件日志</translation>
    </message>
    <message>
        <source>     Print       Event log</source>
        <translation>打印
事件日志</translation>
    </message>
    <message>
        <source>Clearance log</source>
        <translation>清除日志</translation>
    </message>
    <message>
        <source>Save as CSV...</source>
        <translation>另存为CSV...</translation>
    </message>
    <message>
        <source>A module must be connected.</source>
        <translation>必须连接模块。</translation>
    </message>
    <message>
        <source>WARN</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>This time operation will from delete all 
clearance logs thoroughly in the module, 
do you make sure to do like this?</source>
        <translation>此次操作将会从模块中彻底删除所
有的事件日志，你确信这样做吗？</translation>
    </message>
    <message>
        <source>Save event log</source>
        <translation>保存事件日志</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV 文件 (*.csv)</translation>
    </message>
    <message>
        <source>The event log could not be saved to %1: %2</source>
        <translation>事件日志无法保存到 %1：%2</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Reading the event log of module %1...</source>
        <translation>正在读取模块 %1 的事件日志……</translation>
    </message>
    <message>
        <source>%1 of %2 records</source>
        <translation>%1 / %2 条记录</translation>
    </message>
    <message>
        <source>The event log was not read: the module did not answer.</source>
        <translation>事件日志未读取：模块无应答。</translation>
    </message>
    <message>
        <source>Event log cleared in the module.</source>
        <translation>模块中的事件日志已清除。</translation>
    </message>
    <message>
        <source>The event log was not cleared.</source>
        <translation>事件日志未清除。</translation>
    </message>
    <message>
        <source>The event log is saved as CSV once the read has ended.</source>
        <translation>读取结束后即将事件日志保存为 CSV。</translation>
    </message>
    <message>
        <source>The event log was not saved.</source>
        <translation>事件日志未保存。</translation>
    </message>
    <message>
        <source>Event log saved to %1.</source>
        <translation>事件日志已保存到 %1。</translation>
    </message>
    <message>
        <source>Records read from the event log: %1.</source>
        <translation>已读取的事件日志记录：%1 条。</translation>
    </message>
    <message>
        <source>Event log read cancelled; records kept: %1.</source>
        <translation>事件日志读取已取消；保留已读取的记录：%1 条。</translation>
    </message>
    <message>
        <source>Event log read in part (the module stopped answering); records kept: %1.</source>
        <translation>事件日志只读取了一部分（模块停止应答）；保留已读取的记录：%1 条。</translation>
    </message>
</context>
<context>
    <name>EventTexts</name>
    <message>
        <source>Emergency stop</source>
        <translation>紧急停机报警</translation>
    </message>
    <message>
        <source>Coolant temp high shutdown</source>
        <translation>高水/缸温报警停机</translation>
    </message>
    <message>
        <source>Oil pressure low shutdown</source>
        <translation>低油压报警停机</translation>
    </message>
    <message>
        <source>Over speed shutdown</source>
        <translation>超速报警停机</translation>
    </message>
    <message>
        <source>Under speed shutdown</source>
        <translation>欠速报警停机</translation>
    </message>
    <message>
        <source>Loss of speed</source>
        <translation>速度信号丢失报警停机</translation>
    </message>
    <message>
        <source>Generator high freq shutdown</source>
        <translation>发电过频报警停机</translation>
    </message>
    <message>
        <source>Generator low freq shutdown</source>
        <translation>发电欠频报警停机</translation>
    </message>
    <message>
        <source>Generator high voltage shutdown</source>
        <translation>发电过压报警停机</translation>
    </message>
    <message>
        <source>Generator low voltage shutdown</source>
        <translation>发电欠压报警停机</translation>
    </message>
    <message>
        <source>Over current shutdown</source>
        <translation>发电过流报警停机</translation>
    </message>
    <message>
        <source>Fail to start</source>
        <translation>起动失败报警停机</translation>
    </message>
    <message>
        <source>Oil pressure sender open circuit</source>
        <translation>油压传感器开路报警</translation>
    </message>
    <message>
        <source>Intput1 shutdown</source>
        <translation>输入口1报警停机</translation>
    </message>
    <message>
        <source>Intput2 shutdown</source>
        <translation>输入口2报警停机</translation>
    </message>
    <message>
        <source>Intput3 shutdown</source>
        <translation>输入口3报警停机</translation>
    </message>
    <message>
        <source>Intput4 shutdown</source>
        <translation>输入口4报警停机</translation>
    </message>
    <message>
        <source>Intput5 shutdown</source>
        <translation>输入口5报警停机</translation>
    </message>
    <message>
        <source>Intput6 shutdown</source>
        <translation>输入口6报警停机</translation>
    </message>
    <message>
        <source>Over current trip</source>
        <translation>发电过流跳闸报警</translation>
    </message>
    <message>
        <source>Intput1 trip</source>
        <translation>输入口1跳闸报警</translation>
    </message>
    <message>
        <source>Intput2 trip</source>
        <translation>输入口2跳闸报警</translation>
    </message>
    <message>
        <source>Intput3 trip</source>
        <translation>输入口3跳闸报警</translation>
    </message>
    <message>
        <source>Intput4 trip</source>
        <translation>输入口4跳闸报警</translation>
    </message>
    <message>
        <source>Intput5 trip</source>
        <translation>输入口5跳闸报警</translation>
    </message>
    <message>
        <source>Intput6 trip</source>
        <translation>输入口6跳闸报警</translation>
    </message>
    <message>
        <source>Servicing shutdown</source>
        <translation>保养时间到停机</translation>
    </message>
    <message>
        <source>2# Low oil pressure</source>
        <translation>油压2低报警停机</translation>
    </message>
    <message>
        <source>High water temperature</source>
        <translation>水温高输入报警</translation>
    </message>
    <message>
        <source>Low oil pressure</source>
        <translation>油压低输入报警</translation>
    </message>
    <message>
        <source>High oil temperature</source>
        <translation>油温高输入报警</translation>
    </message>
    <message>
        <source>High canopy temperature</source>
        <translation>箱温高输入报警</translation>
    </message>
    <message>
        <source>Low water level</source>
        <translation>水位低输入报警</translation>
    </message>
    <message>
        <source>Low oil level</source>
        <translation>油位低输入报警</translation>
    </message>
    <message>
        <source>Overspeed input alarm</source>
        <translation>超速输入报警</translation>
    </message>
    <message>
        <source>Auxiliary input alarm</source>
        <translation>外部输入报警</translation>
    </message>
    <message>
        <source>Over current input</source>
        <translation>电流过流输入报警</translation>
    </message>
    <message>
        <source>Half oil level input</source>
        <translation>半油位输入报警</translation>
    </message>
    <message>
        <source>Low Gas Pressure input alarm</source>
        <translation>燃气压力低报警</translation>
    </message>
    <message>
        <source>High Gas Pressure input alarm</source>
        <translation>燃气压力高报警</translation>
    </message>
    <message>
        <source>Gas Leakage input alarm</source>
        <translation>燃气泄漏报警</translation>
    </message>
    <message>
        <source>No.</source>
        <comment>event grid header</comment>
        <translation>序号</translation>
    </message>
    <message>
        <source>Date</source>
        <comment>event grid header</comment>
        <translation>日期</translation>
    </message>
    <message>
        <source>Time</source>
        <comment>event grid header</comment>
        <translation>时间</translation>
    </message>
    <message>
        <source>Event</source>
        <comment>event grid header</comment>
        <translation>事件</translation>
    </message>
</context>
</TS>
